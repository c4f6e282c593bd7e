#pragma once

#include "model/counters/CountableItemConfig.h"
#include "model/entity/config/PropertyConfig.h"

namespace model {

NAMED_ENUM(AbilityType, None = 0, Active = 1, Passive = 2);
/// The colour of a group's reward card.
NAMED_ENUM(AssociatedGroupColor, Gray = 0, Blue = 1, Green = 2, Purple = 3);
/// Only Entity lets the level of the whole entity be set.
NAMED_ENUM(UpgradeType, None = 0, Property = 1, Entity = 2);

/// A group of the same entity that must be completed before this one can be upgraded.
struct ActivationDependency {
    PropertyGroupId DependedFrom = PropertyGroupId::None;
    bool NeedMaxLvl = false;
    int SpecificLvl = 0;
    bool DeactivateAfterCompletion = false;
};

/// The configuration of one ability or stat block.
struct PropertyGroupConfig {
    PropertyGroupId Id = PropertyGroupId::None;
    /// The entity's name and the id's, for messages.
    std::string Name;
    std::string Icon;
    int MaxLevel = 0;
    std::string NameKey;
    bool ActiveByDefault = false;
    int InitialLevel = 0;
    model::AbilityType AbilityType = model::AbilityType::None;
    bool IsEvolution = false;
    bool DisableUpgrades = false;
    std::vector<ActivationDependency> ActivationDependencies;
    std::vector<std::unique_ptr<const PropertyBase>> Properties;

    AssociatedGroupColor GroupColor() const;
    bool HasProperty(PropertyId id) const { return FindProperty(id) != nullptr; }
    const PropertyBase* FindProperty(PropertyId id) const;

    /// A reading without any entity: `GetProperty<PropertyObjectTemplate>(PropertyId::Template).ForLevel(0)`.
    template <std::derived_from<PropertyBase> T>
    const T& GetProperty(PropertyId id) const {
        if (const auto* property = dynamic_cast<const T*>(FindProperty(id))) return *property;
        ThrowMissing(id);
    }

private:
    [[noreturn]] void ThrowMissing(PropertyId id) const;
};

/// What an entity is built from. Loaded ones are resources: `Resources::Get<EntityConfig>("player")`.
struct EntityConfig {
    std::string Name;
    std::vector<PropertyGroupConfig> PropertyGroups;
    bool IsUpgradeableEntity = false;
    UpgradeType UpgradesType = UpgradeType::None;
    int MaxLevel = 0;
    /// What each next upgrade needs; after the last the first comes again.
    std::vector<UpgradeCondition> UpgradeConditions;

    bool HasGroup(PropertyGroupId id) const { return FindGroup(id) != nullptr; }
    const PropertyGroupConfig& GetGroupById(PropertyGroupId id) const;
    const PropertyGroupConfig* FindGroup(PropertyGroupId id) const;
    const PropertyBase* FindProperty(PropertyAddress address) const;
};

/// The name of the player's entity among the resources.
inline constexpr std::string_view PlayerEntityName = "player";

}  // namespace model
