#pragma once

#include "engine/physics/Listeners.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

/// A trigger that multiplies the speed of every car inside it. Areas do not stack.
class PBSpeedArea final : public Component, public ITriggerListener {
public:
    struct Settings {
        float VelocityMultiplier = 1.1f;
        const AudioData* EnterSound = nullptr;
    };
    explicit PBSpeedArea(const Settings& settings) : _settings(settings) {}

private:
    void Inject(Container& container) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider* other) override;

    Settings _settings;
    Ref<AudioPlayer3D> _audioPlayer;
};

}  // namespace gameplay
