#pragma once

#include "engine/di/Container.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

/// Hums at its object for as long as that is switched on, with a voice that it borrows meanwhile.
class LoopingSound final : public Component {
public:
    explicit LoopingSound(const AudioData* sound) : _sound(sound) {}

private:
    static constexpr float SynchronizeRate = 0.2f;

    void Inject(Container& container) override { _player = container.Resolve<AudioService>().Player3D(); }

    void OnEnable() override {
        _agent = _player->TryGetAgent(AudioPriority::High);
        if (_agent) _agent->Play(_sound, Object(), false, true, SynchronizeRate);
    }

    void OnDisable() override {
        if (const Ref<IPlayer3DAgent> agent = std::exchange(_agent, nullptr)) agent->Return();
    }

    const AudioData* _sound;
    Ref<AudioPlayer3D> _player;
    Ref<IPlayer3DAgent> _agent;
};

}  // namespace gameplay
