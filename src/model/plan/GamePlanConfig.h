#pragma once

#include "engine/scene/Template.h"
#include "model/plan/UnitAllocationConfig.h"

namespace model {

struct EntityConfig;
struct InteractiveObjectConfig;

/// One line of a drop table. A line without a pick-up is the chance of dropping nothing.
struct DroppedInteractiveObject {
    const InteractiveObjectConfig* Config = nullptr;
    uint32_t Probability = 0;

    uint32_t GetWeight() const { return Probability; }
    bool operator==(const DroppedInteractiveObject&) const = default;
};

/// One stretch of a run: waves, or a boss.
struct PlanPartConfig {
    virtual ~PlanPartConfig() = default;

    /// The seconds that the part takes up on the time lines.
    virtual float GetTotalPartDuration() const = 0;
};

/// Waves of enemies. All entries run side by side.
struct EnemiesSpawnPartConfig final : PlanPartConfig {
    struct Spawner {
        const EntityConfig* Config = nullptr;
        int UnitsLevel = 0;
        int Amount = 1;
        float BeforeSpawnDelay = 0;
        float Duration = 0;
        UnitAllocation UnitsAllocationConfig;
        std::vector<DroppedInteractiveObject> DroppedResources;
    };

    float GetTotalPartDuration() const override;

    std::vector<Spawner> Parts;
};

/// A boss fight, which lasts until the boss is defeated.
struct PlanBossPartConfig final : PlanPartConfig {
    float GetTotalPartDuration() const override { return 0; }

    /// The arena, with the boss in it.
    Template Boss;
    int UnitLevel = 0;
    Vec2 BattlefieldSize{0};
    /// How many pick-ups the boss leaves, where, and which.
    uint32_t MinCount = 0;
    uint32_t MaxCount = 0;
    UnitAllocation AllocationConfig;
    std::vector<DroppedInteractiveObject> DroppedResources;
};

/// The parts of a run, in their order.
struct GamePlanConfig {
    /// The kinds of enemy that the waves bring, each once.
    std::vector<const EntityConfig*> WaveEnemies() const;

    /// No more enemies come while this many are on screen.
    int SpawnLimit = 0;
    std::vector<std::shared_ptr<const PlanPartConfig>> Parts;
};

/// The entities and the pick-ups have to be loaded first.
void ReadJson(const Json& json, GamePlanConfig& plan);

}  // namespace model
