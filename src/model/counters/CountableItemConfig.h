#pragma once

#include "engine/core/NamedEnum.h"

namespace engine {
class Json;
}

namespace model {

/// Every currency, key, blueprint and run counter. RealMoney and Ad are only kinds of price.
NAMED_ENUM(CountableItemId, None = 0, InRaceExperience = 1, Money = 2, Gems = 3, Fuel = 4, InRaceKills = 5, Spares = 6,
           WeaponBlueprints = 7, WheelsBlueprints = 8, BumperBlueprints = 9, ArmorBlueprints = 10, KeyGold = 11,
           KeySilver = 12, LocationWave = 49, Time = 50, GlobalExperience = 51, RealMoney = 100, Ad = 101);

/// How an appended amount is rounded; Default is to the nearest, with halves to the even neighbour.
NAMED_ENUM(RoundType, None = 0, Default = 1, Floor = 2, Ceil = 3);

/// What one countable item is called, looks like and how it rounds.
struct CountableItemConfig {
    CountableItemId Id = CountableItemId::None;
    std::string NameKey;
    std::string Icon;
    RoundType RoundInput = RoundType::None;
    /// Listed among a run's results.
    bool IsResultingItem = false;

    /// The loaded configuration of that item; throws when there is none.
    static const CountableItemConfig& Of(CountableItemId id);
};

/// The items that the game counts, in their order.
struct CountableItemsContainer {
    std::vector<const CountableItemConfig*> CountableItems;
};

/// One line of a price or of a reward.
struct UpgradeCondition {
    const CountableItemConfig* Resource = nullptr;
    float Amount = 0;

    bool operator==(const UpgradeCondition&) const = default;
};

/// The loaded item of that name; `json` is blamed when there is none.
const CountableItemConfig& CountableItemFrom(const Json& json, const std::string& name);
/// `"Money"`.
void ReadJson(const Json& json, const CountableItemConfig*& item);
/// `{"Resource": "Money", "Amount": 100}`.
void ReadJson(const Json& json, UpgradeCondition& condition);

/// Adds every item to the resources, under the name of its id.
CountableItemsContainer LoadCountableItems(const Json& json);

}  // namespace model
