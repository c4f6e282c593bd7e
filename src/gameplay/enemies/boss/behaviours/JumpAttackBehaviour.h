#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"
#include "kit/audio/AudioData.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

/// A leap at a marked spot, timed by two events of its animation. The landing hurts all around and leaves a crater.
class JumpAttackBehaviour final : public AttackBehaviour {
public:
    struct Settings {
        AttackBehaviour::Settings Attack;
        /// Without it the boss jumps in place.
        bool JumpTowardsEnemy = true;
        /// The boss's collider, which stays on the ground and must not plough the car away during the flight.
        Ref<Collider> Body;
        Ref<ParticleSystem> LandingParticle;
        Template WarningZoneTemplate;
        /// Its root has a BlendShapeController.
        Template CraterTemplate;
        const AudioData* JumpStartedAudio = nullptr;
        const AudioData* JumpEndedAudio = nullptr;
    };
    explicit JumpAttackBehaviour(const Settings& settings) : AttackBehaviour(settings.Attack), _settings(settings) {}

    void Enter() override;
    void Exit() override;

    Event<> Landed;

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnDisable() override { ReturnWarningZone(); }

    void OnFlightStarted(float flightDuration);
    void OnLanding();
    Task Fly(float duration);
    void FaceTarget();
    void ReturnWarningZone();
    void SpawnCrater();

    Settings _settings;
    Ref<ISceneObjectPool> _objectPool;
    Ref<AudioPlayer3D> _player;
    Vec3 _startPos{0};
    Vec3 _targetPosition{0};
    Ref<SceneObject> _warningZone;
};

}  // namespace gameplay
