#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"
#include "kit/audio/AudioData.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

/// A beam that points at where the car was a moment ago: thin while it charges, thick once it burns.
class LaserGun final : public AttackBehaviour {
public:
    struct Settings {
        AttackBehaviour::Settings Attack;
        Ref<engine::LineRenderer> LineRenderer;
        Ref<SceneObject> LaserOrigin;
        /// These two play while it burns, at the muzzle and at the beam's end.
        Ref<ParticleSystem> Particle;
        Ref<ParticleSystem> LaserTrack;
        float MaxRaycastDistance = 60;
        /// The seconds by which the aim trails the car.
        float FlightSpeed = 0.5f;
        /// What stops the beam.
        LayerMask BeamLayerMask;
        LayerMask DestructibleObjectMask = Layers::DestructibleObject;
        const AudioData* LaserAimAudio = nullptr;
        const AudioData* LaserShootingAudio = nullptr;
        const AudioData* LaserShootStartedAudio = nullptr;
    };
    explicit LaserGun(const Settings& settings) : AttackBehaviour(settings.Attack), _settings(settings) {}

    void Enter() override;
    void Exit() override;

    Event<> PrepareEnded;

private:
    void Inject(Container& container) override;

    Task Beam();
    std::optional<CastHit> Aim();
    /// Null for anything that the beam cannot hurt.
    Health* HealthOf(const Collider& collider) const;
    void StartFiring();
    void Hum(const AudioData* sound);

    Settings _settings;
    Ref<AudioPlayer3D> _player;
    Ref<IPlayer3DAgent> _audioAgent;
    /// One entry for each physics step, the oldest first.
    std::vector<Vec3> _targetPositionsHistory;
};

}  // namespace gameplay
