#pragma once

#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"

namespace gameplay {

/// One blow, which lands in a sphere before the boss at the strike event of its animation.
class MeleeBehaviour final : public AttackBehaviour {
public:
    struct Settings {
        AttackBehaviour::Settings Attack;
        /// In the boss's own frame.
        Vec3 AttackSphereOffset{0};
        float AttackSphereRadius = 1;
        /// Shown from the start of the swing until the blow.
        Ref<SceneObject> WarningZone;
    };
    explicit MeleeBehaviour(const Settings& settings) : AttackBehaviour(settings.Attack), _settings(settings) {}

    void Enter() override { BeginAttack(); }
    void Exit() override;

    Event<> AnimStarted;
    Event<> Struck;

private:
    void OnCreate() override;
    bool IsInRange(float distance) const override;
    void OnMeleeAnimStarted();
    void OnMeleeAnimation();

    Settings _settings;
};

}  // namespace gameplay
