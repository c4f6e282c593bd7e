#pragma once

#include "engine/scene/Component.h"
#include "gameplay/enemies/boss/ai/UAIContext.h"
#include "model/entity/PropertyGroup.h"

namespace gameplay {

/// One thing that a boss can do. It sits on the boss's object, and runs while its score is the highest.
class UAIBehaviour : public Component {
public:
    /// Called at the start of every fight.
    virtual void Initialize(IUAIAgent& agent);
    /// 0 when the behaviour does not apply now.
    virtual float Evaluate(const UAIContext& context) = 0;
    virtual void Enter() = 0;
    /// May come more than once, and in the middle of an attack when the boss dies.
    virtual void Exit() = 0;
    virtual void OnInitContext(const UAIContext&) {}
    virtual void SetPaused(bool isPaused) { _isPaused = isPaused; }

    /// False during an attack that must not be cut short.
    bool CanBeInterrupt() const { return _canBeInterrupt; }
    bool IsPaused() const { return _isPaused; }

protected:
    const UAIContext& Context() const { return _agent->Context(); }
    SceneObject& EnemyTransform() const { return Context().Get<SceneObject>(UAIContext::PropId::EnemyTransform); }
    PropertyGroup& GroupOf(PropertyGroupId id) const;
    float DistanceToEnemy(const UAIContext& context) const;
    /// The way there along the ground; a boss neither leans nor takes off after a car in the air.
    Vec3 LevelWayTo(const Vec3& point) const;

    bool _canBeInterrupt = true;

private:
    Ref<IUAIAgent> _agent;
    bool _isPaused = false;
};

}  // namespace gameplay
