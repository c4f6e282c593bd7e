#pragma once

#include "engine/physics/Listeners.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"

namespace gameplay {

/// Takes aim at where the car will be and charges. On a hit it shoves the car away and hops back.
class DashBehaviour final : public AttackBehaviour, public ICollisionListener {
public:
    struct Settings {
        AttackBehaviour::Settings Attack;
        /// The animator's state in which the aiming starts.
        std::string DashReadyStateName;
        /// How far it runs on beyond the car.
        float AdditionalDashDistance = 0;
        /// A child of the boss, one unit long, which is stretched along the way.
        Ref<SceneObject> WarningZone;
        Ref<ParticleSystem> CollisionEffect;
    };
    explicit DashBehaviour(const Settings& settings) : AttackBehaviour(settings.Attack), _settings(settings) {}

    void Enter() override { StartRoutine(Dash()); }
    void Exit() override;

    Event<> RunStarted;
    Event<> RunEnded;

private:
    void OnCollisionEnter(const Collision& collision) override;

    Task Dash();
    Task Aim();
    /// True when it has run into its target.
    TaskOf<bool> Charge();
    Task ApplyDamageAround();
    Task Bounce(Vec3 to, float duration, float maxHeight);
    Vec3 DashPoint() const;
    void SetWarningZone(const Vec3& target);

    Settings _settings;
    Vec3 _dashTarget{0};
    bool _collidedWithTarget = false;
};

}  // namespace gameplay
