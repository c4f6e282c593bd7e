#pragma once

#include "gameplay/enemies/IEnemy.h"
#include "model/plan/GamePlanConfig.h"

namespace gameplay {

/// What a boss part sees of its arena: a component on the root of the part's template.
class IBossArena {
public:
    virtual ~IBossArena() = default;

    /// Starts the fight's preview. The arena is active and in its place by then.
    virtual void Setup(const PlanBossPartConfig& partConfig) = 0;
    /// From Setup on it has to answer GetEntityConfig and KillInstantly, also before the battle has begun.
    virtual IEnemy& SpawnedBoss() const = 0;

    /// Raised once, when the boss is dead and the arena can go back to the pool.
    Event<> Defeated;
};

}  // namespace gameplay
