#pragma once

#include "foundation/relays/ColliderEventsHandler.h"
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"

namespace gameplay {

/// Hurts whatever stays in a trigger on the boss, again and again, for a fixed time.
class TriggerAttackBehaviour final : public AttackBehaviour {
public:
    struct Settings {
        AttackBehaviour::Settings Attack;
        /// The animator's state in which it begins to hurt.
        std::string ActiveAnimatorStateName;
        Ref<ColliderEventsHandler> Trigger;
        /// Shown from the wind-up to the end.
        Ref<SceneObject> WarningZone;
        /// Shown while it hurts.
        Ref<SceneObject> ActiveEffect;
    };
    explicit TriggerAttackBehaviour(const Settings& settings) : AttackBehaviour(settings.Attack), _settings(settings) {}

    void Enter() override { StartRoutine(Attack()); }
    void Exit() override;

    bool CanApplyDamageWithTiming(float lastAttackTime) const {
        return Value(PropertyId::Delay) < Now() - lastAttackTime;
    }

private:
    struct AttackTiming {
        Ref<Health> Target;
        float Time = 0;
    };

    Task Attack();
    void CloseWindow();
    void OnTriggerStay(Collider& other);

    Settings _settings;
    std::vector<AttackTiming> _attackTimings;
};

}  // namespace gameplay
