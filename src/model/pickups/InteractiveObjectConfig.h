#pragma once

#include "engine/scene/Template.h"
#include "model/entity/PropertyIds.h"

namespace engine {
class Json;
}

namespace model {

struct CountableItemConfig;

/// A kind of pick-up. Every one is a resource, named as in config/pickups.json.
struct InteractiveObjectConfig {
    virtual ~InteractiveObjectConfig() = default;

    std::string Name;
    engine::Template Template;
    /// Whether the effect's amount is multiplied by this property of the collecting entity.
    bool HasMultiplier = false;
    PropertyGroupId MultiplierGroupId{};
    PropertyId MultiplierPropertyId{};
};

/// Kills every living enemy of the waves.
struct InteractiveObjectConfigBomb final : InteractiveObjectConfig {};

/// Adds to a counter: experience or money.
struct InteractiveObjectConfigCountable final : InteractiveObjectConfig {
    const CountableItemConfig* CountableType = nullptr;
    float Amount = 0;
};

/// Grants extra levels of the abilities that the player owns.
struct InteractiveObjectConfigEnergyCrystal final : InteractiveObjectConfig {
    int MinAbilitiesAmount = 0;
    int MaxAbilitiesAmount = 0;
};

/// Pulls in the pick-ups around the car.
struct InteractiveObjectConfigMagnet final : InteractiveObjectConfig {
    std::vector<const InteractiveObjectConfig*> AffectedObjects;
    float MagnetRadius = 0;
};

/// Heals the car.
struct InteractiveObjectConfigRepairKit final : InteractiveObjectConfig {
    float HealthAmount = 0;
    /// Whether the amount is a fraction of the maximum health.
    bool IsNormalizedValue = false;
};

/// What appears on a level by itself, and how often.
struct InteractiveObjectSpawnerConfig {
    struct ConfigsWithWeight {
        const InteractiveObjectConfig* Config = nullptr;
        uint32_t Weight = 0;

        uint32_t GetWeight() const { return Weight; }
    };

    /// The experience pick-up that gives the least, the later of equals; null when there is none.
    const InteractiveObjectConfigCountable* SmallestExperience() const;

    std::vector<ConfigsWithWeight> Configs;
    float SpawnInterval = 0;
};

/// Adds the pick-ups of config/pickups.json to the resources.
void LoadInteractiveObjects();

/// The loaded pick-up of that name; `json` is blamed when there is none.
const InteractiveObjectConfig& InteractiveObjectFrom(const Json& json, const std::string& name);
void ReadJson(const Json& json, InteractiveObjectSpawnerConfig& config);

}  // namespace model
