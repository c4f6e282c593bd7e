#pragma once

#include "engine/physics/Listeners.h"
#include "gameplay/player/ControlledCar.h"

namespace gameplay {

/// The sounds, dust and camera shakes of the player's car: ramming, crashing, landing, blowing up and reviving.
class CarImpactEffects final : public Component, public ICollisionListener {
public:
    struct Settings {
        Ref<ControlledCar> Car;
        Template SparksEffect;
        Ref<ParticleSystem> LandingEffect;
    };
    explicit CarImpactEffects(const Settings& settings) : _settings(settings) {}

private:
    void Inject(Container& container) override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Play(std::string_view sound, float shake, AudioPriority priority = AudioPriority::Default);

    Settings _settings;
    Ref<AudioPlayer3D> _audioPlayer;
    Ref<ISceneObjectPool> _pool;
    /// What the car was doing before this step's contacts slowed it.
    Vec3 _approachVelocity{0};
    float _timeInAir = 0;
};

}  // namespace gameplay
