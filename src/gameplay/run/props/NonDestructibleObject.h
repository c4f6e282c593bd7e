#pragma once

#include "engine/physics/Listeners.h"
#include "gameplay/run/props/CollisionSounds.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

/// A solid prop. It sounds when a car enters its trigger, and enemy cars steer around it.
class NonDestructibleObject final : public Component, public ITriggerListener {
public:
    using Settings = CollisionSounds;
    explicit NonDestructibleObject(const Settings& settings) : _sounds(settings) {}

private:
    void Inject(Container& container) override;
    void OnTriggerEnter(Collider& other) override;

    CollisionSounds _sounds;
    Ref<AudioPlayer3D> _audioPlayer;
};

}  // namespace gameplay
