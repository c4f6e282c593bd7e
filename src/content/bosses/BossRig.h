#pragma once

#include "engine/models/Model.h"
#include "engine/models/ModelInstance.h"
#include "gameplay/enemies/boss/ai/UAIAgentBoss.h"
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"
#include "gameplay/enemies/boss/behaviours/RangeAttackBehaviour.h"

namespace content::bosses {

/// An attack's way through the animator, which its bool of the same name sets off.
struct Pose {
    std::string Name;
    /// Empty for the clip of that name.
    std::string Clip;
    float Speed = 1;
    /// The looping state that follows a wind-up; may be empty.
    std::string Loop;
    /// Without it, the attack itself says when the loop begins.
    bool LoopsByItself = true;
};

/// What tells one boss's body from another's.
struct Kind {
    /// Of its arena, entity, portrait and texts.
    std::string Name;
    std::string Model;
    const char* Roar = nullptr;
    float Radius = 2;
    float RunSpeed = 1;
    bool HasLegs = false;
    std::vector<Pose> Poses;
};

/// A boss's body in the making. Attacks that are added earlier win over later ones.
class BossRig {
public:
    BossRig(SceneObject& root, const Kind& kind);

    /// A number of its entity that does not change with the level.
    float Value(PropertyGroupId group, PropertyId property) const;
    /// The seconds from the start of a pose to one of its clip's events, or to its end.
    float TimeOf(const std::string& pose, std::string_view event = {}) const;
    AttackBehaviour::Settings Attack(PropertyGroupId group, std::string pose) const;

    /// A blow on the ground that far ahead.
    void AddMelee(float reach, float radius);
    void AddJump(bool isTowardsEnemy);
    /// A straight shot gets its warning by itself.
    void AddRangeAttack(RangeAttackBehaviour::Settings settings, bool isHoming = false);
    /// Adds the pursuit, the facing and the agent.
    UAIAgentBoss& Finish(Template deathEffect);

    SceneObject& Root;
    ModelInstance& Model;
    engine::Animator& Animator;

private:
    const Kind& _kind;
    Entity _entity;
    Collider& _body;
    std::vector<Ref<IAttackAnimationReceiver>> _receivers;
};

/// The boss's double, which falls and blows up.
void BuildDeath(SceneObject& root, const Kind& kind);

}  // namespace content::bosses
