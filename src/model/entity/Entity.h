#pragma once

#include "model/entity/PropertyGroup.h"

namespace model {

class Equipment;
class EquipmentService;

/// Every number of one game object: the player's car, an enemy, an item. The configuration must outlive it.
class Entity : public Tracked {
public:
    explicit Entity(const EntityConfig& config) : Entity(config, nullptr) {}
    /// The player's entity, whose values include the equipped items' and follow their changes.
    Entity(const EntityConfig& config, EquipmentService& equipment) : Entity(config, &equipment) {}

    const EntityConfig& Config() const { return _entityConfig; }

    std::deque<PropertyGroup>& PropertyGroups() { return _propertyGroups; }
    const std::deque<PropertyGroup>& PropertyGroups() const { return _propertyGroups; }
    /// The groups above level 0, whatever their active flag says.
    std::vector<PropertyGroup*> ActivePropertyGroups();

    bool HasPropertyGroup(PropertyGroupId id) const { return TryGetPropertyGroup(id) != nullptr; }
    /// Throws when there is none.
    const PropertyGroup& GetPropertyGroup(PropertyGroupId id) const;
    PropertyGroup& GetPropertyGroup(PropertyGroupId id) {
        return const_cast<PropertyGroup&>(std::as_const(*this).GetPropertyGroup(id));
    }
    /// Null when there is none.
    const PropertyGroup* TryGetPropertyGroup(PropertyGroupId id) const;
    PropertyGroup* TryGetPropertyGroup(PropertyGroupId id) {
        return const_cast<PropertyGroup*>(std::as_const(*this).TryGetPropertyGroup(id));
    }

    int Level() const { return _level; }
    /// Raises every group that stands lower and is willing; it never lowers one.
    void SetLevel(int level);
    void AppendLevel() { SetLevel(_level + 1); }
    bool CanAppendLevel() const { return _level < _entityConfig.MaxLevel; }
    /// Goes back to level 0 and takes the groups back to where a new entity has them.
    void ResetLevel();

    /// How many level changes its groups have had.
    int UpgradesCount() const { return _upgradesCount; }
    /// What the next upgrade needs.
    std::optional<model::UpgradeCondition> UpgradeCondition() const;

    std::string GetStatsString() const;
    const std::string& ToString() const { return _entityConfig.Name; }

private:
    Entity(const EntityConfig& config, EquipmentService* equipment);

    void InitializeEquipment(EquipmentService& service);
    void ApplyEquipment(Equipment& item);
    void RemoveEquipment(Equipment& item);

    const EntityConfig& _entityConfig;
    std::vector<std::shared_ptr<Equipment>> _equipment;
    std::deque<PropertyGroup> _propertyGroups;
    int _upgradesCount = 0;
    int _level = 0;
};

}  // namespace model
