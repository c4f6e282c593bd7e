#pragma once

#include "engine/di/Container.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

/// Plays a sound at its object whenever that is switched on: the voice of a pooled effect.
class EffectSound final : public Component {
public:
    explicit EffectSound(const AudioData* sound) : _sound(sound) {}

private:
    void Inject(Container& container) override { _player = container.Resolve<AudioService>().Player3D(); }
    void OnEnable() override { _player->Play(_sound, Object()); }

    const AudioData* _sound;
    Ref<AudioPlayer3D> _player;
};

}  // namespace gameplay
