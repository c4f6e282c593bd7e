#pragma once

#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/enemies/boss/ai/OnAttackAnimationMessageTransmitter.h"
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"

namespace gameplay {

/// A volley of straight or homing shots, which begins at the attack event of its animation.
class RangeAttackBehaviour final : public AttackBehaviour, public IAttackAnimationReceiver {
public:
    enum class TargetSelectionType { EnemyPos = 0, PredictEnemyPos = 1, DistributeRandomAround = 2, SelfPosition = 3 };
    enum class ProjectileSpreadingType { Default = 0, Shotgun = 1 };

    struct Settings {
        AttackBehaviour::Settings Attack;
        TargetSelectionType TargetSelection = TargetSelectionType::EnemyPos;
        bool LookAtTarget = false;
        /// The muzzle.
        Ref<SceneObject> ProjectileStart;
        ProjectileSpreadingType Spreading = ProjectileSpreadingType::Default;
        float ScatterAngle = 30;
        /// Marks where each straight shot will land; may be empty.
        Template WarningZoneTemplate;
    };
    explicit RangeAttackBehaviour(const Settings& settings) : AttackBehaviour(settings.Attack), _settings(settings) {}

    void Enter() override;
    void OnAttackAnimation() override;

    Event<> OnAnimAttackStarted;
    Event<> Shot;

private:
    struct Flight {
        Ref<SceneObject> Projectile;
        Template Source;
        Ref<SceneObject> Warning;
    };

    void Inject(Container& container) override;
    /// A dead boss's shots go with it.
    void OnDisable() override;

    Task Aim();
    Task Volley();
    Vec3 SelectTarget() const;
    /// `share` is the part of the volley that has been fired.
    Vec3 GetModifiedTarget(float share) const;
    void Fire(float share);
    void OnArrived(const Ref<SceneObject>& projectile);
    void Return(const Flight& flight);

    Settings _settings;
    Ref<ISceneObjectPool> _pool;
    Vec3 _targetPos{0};
    int _projectileSpawned = 0;
    std::vector<Flight> _flights;
};

}  // namespace gameplay
