#pragma once

#include <deque>

#include "model/entity/Property.h"
#include "model/entity/config/EntityConfig.h"

namespace model {

/// The values of one ability or stat block of an entity, with its level and its active flag.
class PropertyGroup : public Tracked {
public:
    PropertyGroup(const PropertyGroupConfig& config, Entity& parentEntity);

    const PropertyGroupConfig& Config() const { return _config; }
    PropertyGroupId Id() const { return _config.Id; }
    const std::string& Icon() const { return _config.Icon; }
    int MaxLevel() const { return _config.MaxLevel; }
    model::AbilityType AbilityType() const { return _config.AbilityType; }
    bool IsEvolution() const { return _config.IsEvolution; }
    AssociatedGroupColor AssociatedColor() const { return _config.GroupColor(); }
    /// The translated name.
    std::string NameKey() const;
    /// The translated text for the level that the next upgrade gives; empty for a group without one.
    std::string GetDescription() const;
    std::string DescriptionKey() const { return GetDescription(); }

    int Level() const { return _level; }
    bool IsActive() const { return _isActive; }
    bool IsMaxLevelReached() const { return _level == MaxLevel(); }

    bool HasProperty(PropertyId id) const { return FindProperty(id) != nullptr; }
    const Property* FindProperty(PropertyId id) const;
    const Property& GetProperty(PropertyId id) const;
    Property& GetProperty(PropertyId id) { return const_cast<Property&>(std::as_const(*this).GetProperty(id)); }

    /// The current value. A missing property is logged and throws; one of another type gives T's default.
    template <class T>
    T Get(PropertyId id) const {
        const Property* property = FindProperty(id);
        if (!property) ReportMissing(id);
        return property->GetValue<T>();
    }

    /// The current value, or the default when the group has no such property.
    template <class T>
    T Get(PropertyId id, T defaultValue) const {
        const Property* property = FindProperty(id);
        return property ? property->GetValue<T>() : std::move(defaultValue);
    }

    bool CanUpgrade() const;
    /// Also activates the group. False, and nothing happens, when it cannot be upgraded or the level is too high.
    bool TrySetLevel(int level);
    void AppendLevel() { TrySetLevel(_level + 1); }
    void Deactivate();

    bool HasActivationDependencies() const { return !_dependencies.empty(); }
    bool AreActivationDependenciesCompleted() const;
    bool HasAndCompletedActivationDependencies() const;
    void DeactivateActivationDependencies();

    /// Makes an item's group of the same id contribute to this one's values; it must outlive the link.
    void SetEquipment(PropertyGroup& equip);
    void RemoveEquipment(PropertyGroup& equip);
    void OnDependencyChangedValue() { ValueChanged.Raise(); }

    std::string GetStatsString() const;
    const std::string& ToString() const { return _config.Name; }

    Event<> LevelChanged;
    /// Raised after everything that can alter a value.
    Event<> ValueChanged;
    /// Raised when the level is already the new one, while the properties still give the old level's values.
    Event<> Activated;
    Event<> Deactivated;

private:
    friend class Entity;

    void Initialize();
    /// Goes back to the level and the activity of a new group.
    void ResetLevel();
    [[noreturn]] void ReportMissing(PropertyId id) const;

    const PropertyGroupConfig& _config;
    Entity& _parentEntity;
    int _level = 0;
    bool _isActive = false;
    std::deque<Property> _properties;
    std::vector<PropertyGroup*> _equipments;
    /// One for each of the configuration's activation dependencies.
    std::vector<PropertyGroup*> _dependencies;
};

}  // namespace model
