#include "model/entity/Entity.h"

namespace model {

Entity::Entity(const EntityConfig& config) : _entityConfig(config) {
    for (const PropertyGroupConfig& group : config.PropertyGroups) _propertyGroups.emplace_back(group, *this);
    for (PropertyGroup& group : _propertyGroups) {
        group.Initialize();
        group.LevelChanged.Subscribe(this, [this] { ++_upgradesCount; });
    }
}

std::vector<PropertyGroup*> Entity::ActivePropertyGroups() {
    std::vector<PropertyGroup*> groups;
    for (PropertyGroup& group : _propertyGroups) {
        if (group.Level() > 0) groups.push_back(&group);
    }
    return groups;
}

const PropertyGroup& Entity::GetPropertyGroup(PropertyGroupId id) const {
    if (const PropertyGroup* group = TryGetPropertyGroup(id)) return *group;
    throw std::invalid_argument(fmt::format("Entity \"{}\" has no property group with id \"{}\" \n {}",
                                            _entityConfig.Name, EnumName(id), "Its configuration does not list it."));
}

const PropertyGroup* Entity::TryGetPropertyGroup(PropertyGroupId id) const {
    const auto found = std::ranges::find(_propertyGroups, id, &PropertyGroup::Id);
    return found == _propertyGroups.end() ? nullptr : &*found;
}

void Entity::SetLevel(int level) {
    if (_entityConfig.UpgradesType != UpgradeType::Entity) {
        throw std::logic_error(fmt::format("Entity '{}' is not upgradeable", _entityConfig.Name));
    }
    if (level < 0 || level > _entityConfig.MaxLevel) {
        throw std::out_of_range(fmt::format("Entity '{}' has no level {}", _entityConfig.Name, level));
    }
    _level = level;
    for (PropertyGroup& group : _propertyGroups) {
        if (group.Level() < level) group.TrySetLevel(level);
    }
}

void Entity::ResetLevel() {
    _level = 0;
    for (PropertyGroup& group : _propertyGroups) group.ResetLevel();
    for (PropertyGroup& group : _propertyGroups) group.ValueChanged.Raise();
}

std::optional<UpgradeCondition> Entity::UpgradeCondition() const {
    const auto& conditions = _entityConfig.UpgradeConditions;
    if (!_entityConfig.IsUpgradeableEntity || conditions.empty()) return std::nullopt;
    return conditions[_upgradesCount % conditions.size()];
}

std::string Entity::GetStatsString() const {
    std::string text = fmt::format("'{}':\n", _entityConfig.Name);
    for (const PropertyGroup& group : _propertyGroups) text += group.GetStatsString() + "\n";
    return text;
}

}  // namespace model
