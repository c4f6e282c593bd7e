#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/enemies/BaseEnemy.h"
#include "gameplay/enemies/soldier/EnemyStates.h"

namespace gameplay {

/// A foot soldier: runs at the car and strikes or shoots it, is stunned by hits and can be knocked back.
class Enemy final : public BaseEnemy, public IStateSwitcher {
public:
    struct Settings {
        BaseEnemy::Settings Base;
        SoldierParts Parts;
    };
    explicit Enemy(const Settings& settings) : BaseEnemy(settings.Base), _commonFields{settings.Parts} {}

    void Setup(const Vec3& spawnPos, SceneObject& target, const EntityConfig& config,
               const InteractiveObjectConfig* intObjectConfig, InteractiveObjectsSpawner& intObjectSpawner,
               int entityInitialLevel) override;
    void SetPaused(bool isPaused) override;

    /// Knocks it back. The vector is a force for one physics step: 50 for each unit of speed and of mass.
    void Push(const Vec3& velocity);
    /// Lasts until its next life.
    void SetMovementSpeedMultiplier(float value) { _commonFields.MovementSpeedMul = value; }

private:
    void Inject(Container& container) override;
    void OnDisable() override;
    void OnDied(DamageDealerType killedBy) override;
    void SwitchTo(StateTest isWanted) override;

    void ReadValues();
    void Appear();

    CommonFields _commonFields;
    EnemyRunState _runState{_commonFields};
    EnemyAttackState _attackState{_commonFields};
    EnemyReceivedDamageState _receivedDamageState{_commonFields};
    EnemyCarCollisionState _carCollisionState{_commonFields};
    std::array<EnemyBaseState*, 4> _states{&_runState, &_attackState, &_receivedDamageState, &_carCollisionState};
    EnemyBaseState* _currentState = &_runState;
    Tween _scaleIn;
};

}  // namespace gameplay
