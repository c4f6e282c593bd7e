/*
 * Runs one group's level, activity and equipment links, and announces changes to its listeners.
 * Initialize must follow the construction of all the entity's groups, because it resolves
 * multipliers and dependencies by id. An upgrade passes CanUpgrade, activates the group if needed,
 * hands the level to the properties and only then raises the change events. Equipment groups are
 * linked both here, for their events, and in the properties, for their values.
 */
#include "model/entity/PropertyGroup.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "model/entity/Entity.h"

namespace model {

PropertyGroup::PropertyGroup(const PropertyGroupConfig& config, Entity& parentEntity)
    : _config(config), _parentEntity(parentEntity) {
    // Each property keeps a reference to this group, and others keep pointers to the properties.
    // The deque doesn't move its elements as it grows.
    for (const auto& property : config.Properties) _properties.emplace_back(*property, *this);
}

void PropertyGroup::Initialize() {
    // The level comes first and is kept apart from the linking below, so that a later reset
    // doesn't add the links again.
    ResetLevel();
    for (Property& property : _properties) property.Initialize(_parentEntity);
    for (const ActivationDependency& dependency : _config.ActivationDependencies) {
        _dependencies.push_back(&_parentEntity.GetPropertyGroup(dependency.DependedFrom));
    }
}

void PropertyGroup::ResetLevel() {
    // The starting level and activity may themselves be properties with tables; zeroing first
    // makes them read their level 0 entries, not those of the level being left.
    for (Property& property : _properties) property._level = 0;
    _level = Get(PropertyId::InitialLevel, _config.InitialLevel);
    _isActive = Get(PropertyId::ActiveByDefault, _config.ActiveByDefault);
    for (Property& property : _properties) property.SetLevel(_level);
}

std::string PropertyGroup::NameKey() const {
    return Localization::Get().Translate(_config.NameKey);
}

std::string PropertyGroup::GetDescription() const {
    // At level 2 this reads the entries for level 3. A group without the property gets an empty
    // description, which yields an empty text.
    return Get(PropertyId::DescriptionKey, EntityDescription{})
        .GetDescriptionForLevel(_parentEntity, this, _level + 1, ". ");
}

const Property* PropertyGroup::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(_properties, id, &Property::Id);
    return found == _properties.end() ? nullptr : &*found;
}

const Property& PropertyGroup::GetProperty(PropertyId id) const {
    if (const Property* property = FindProperty(id)) return *property;
    throw std::out_of_range(fmt::format("{} doesn't contain property with id {}\n", _config.Name, EnumName(id)));
}

void PropertyGroup::ReportMissing(PropertyId id) const {
    Log::Error("{} is not contain property with id {}", EnumName(Id()), EnumName(id));
    throw std::out_of_range(fmt::format("{} has no {}", _config.Name, EnumName(id)));
}

bool PropertyGroup::CanUpgrade() const {
    // A DisableUpgrades property takes precedence over the configuration's field, so its answer
    // can change with the level.
    return !Get(PropertyId::DisableUpgrades, _config.DisableUpgrades) && !IsMaxLevelReached() &&
           AreActivationDependenciesCompleted();
}

bool PropertyGroup::TrySetLevel(int level) {
    if (!CanUpgrade() || level > MaxLevel()) return false;
    _level = level;
    // The exchange returns the old flag, so Activated fires only on the change from inactive to
    // active, including the first upgrade after a Deactivate.
    if (!std::exchange(_isActive, true)) {
        DeactivateActivationDependencies();
        Activated.Raise();
    }
    // All properties move before the group's events, so their listeners never see a mix of old and
    // new levels.
    for (Property& property : _properties) property.SetLevel(_level);
    LevelChanged.Raise();
    ValueChanged.Raise();
    return true;
}

void PropertyGroup::Deactivate() {
    // The level stays, so a dependency that was completed still counts as completed after it is
    // deactivated.
    if (std::exchange(_isActive, false)) Deactivated.Raise();
}

bool PropertyGroup::AreActivationDependenciesCompleted() const {
    // Pairs each rule with its group by position. With a SpecificLvl of 3, level 2 fails and level
    // 3 passes; without rules the answer is true.
    return std::ranges::equal(_config.ActivationDependencies, _dependencies,
                              [](const ActivationDependency& rule, const PropertyGroup* group) {
                                  return rule.NeedMaxLvl ? group->IsMaxLevelReached()
                                                         : group->Level() >= rule.SpecificLvl;
                              });
}

bool PropertyGroup::HasAndCompletedActivationDependencies() const {
    return HasActivationDependencies() && AreActivationDependenciesCompleted();
}

void PropertyGroup::DeactivateActivationDependencies() {
    for (size_t i = 0; i < _dependencies.size(); ++i) {
        // The index is shared because Initialize adds the groups in the order of the rules.
        if (_config.ActivationDependencies[i].DeactivateAfterCompletion) _dependencies[i]->Deactivate();
    }
}

void PropertyGroup::SetEquipment(PropertyGroup& equip) {
    // The same group may be linked repeatedly and then counts repeatedly, but its event is
    // subscribed to only once.
    if (std::ranges::count(_equipments, &equip) == 0) {
        equip.ValueChanged.Subscribe(this, &PropertyGroup::OnDependencyChangedValue);
    }
    _equipments.push_back(&equip);
    for (Property& property : _properties) property.SetEquipment(equip);
    // Raised after the properties are linked, so listeners already read the new totals.
    ValueChanged.Raise();
}

void PropertyGroup::RemoveEquipment(PropertyGroup& equip) {
    const auto link = std::ranges::find(_equipments, &equip);
    if (link == _equipments.end()) return;
    _equipments.erase(link);
    // The subscription ends with the last link to this group, not before.
    if (std::ranges::count(_equipments, &equip) == 0) equip.ValueChanged.Unsubscribe(this);
    for (Property& property : _properties) property.RemoveEquipment(equip);
    ValueChanged.Raise();
}

std::string PropertyGroup::GetStatsString() const {
    std::string name = _config.Name;
    // The character is taken as unsigned because toupper is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    std::string text = fmt::format("'{}':\n", name);
    for (const Property& property : _properties) text += fmt::format("[{}],\n", property.GetStatsString());
    return text + "\n";
}

}  // namespace model
