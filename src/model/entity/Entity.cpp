/*
 * Holds the property groups of one entity and keeps them in step with worn equipment and with
 * upgrades. Construction creates the groups, applies the active items and then initializes the
 * groups; afterwards the service's event adds or removes the buffs of single items. Levels are set
 * for all groups at once through SetLevel and ResetLevel, and the count of level changes selects
 * the next upgrade price.
 */
#include "model/entity/Entity.h"

#include "model/equipment/EquipmentService.h"

namespace model {

namespace {

/// The groups of an item that feed the player: those of its level, then those of its rarity.
std::vector<PropertyGroup*> AppliedGroups(Equipment& item) {
    // The pointers lead into the item's own buff entities, so the result must not outlive the
    // item.
    std::vector<PropertyGroup*> groups;
    for (Entity* buffs : {&item.LevelBuffs(), &item.RarityBuffs()}) {
        for (PropertyGroup& group : buffs->PropertyGroups()) {
            if (group.Get(PropertyId::NeedToApplyEquipmentGroup, true)) groups.push_back(&group);
        }
    }
    return groups;
}

}  // namespace

Entity::Entity(const EntityConfig& config, EquipmentService* equipment) : _entityConfig(config) {
    // All groups have to exist before equipment is applied, since ApplyEquipment looks them up by
    // id.
    for (const PropertyGroupConfig& group : config.PropertyGroups) _propertyGroups.emplace_back(group, *this);
    // Items come first, because they decide which groups start active and at which level.
    if (equipment) InitializeEquipment(*equipment);
    for (PropertyGroup& group : _propertyGroups) {
        group.Initialize();
        // Subscribed after Initialize, so level changes during the setup do not count as upgrades.
        group.LevelChanged.Subscribe(this, [this] { ++_upgradesCount; });
    }
}

void Entity::InitializeEquipment(EquipmentService& service) {
    // Items that are already active are applied by hand; the event below reports only later
    // changes.
    for (const EquipmentPtr& item : service.ActiveEquipment()) ApplyEquipment(*item);
    service.AnyActiveChanged.Subscribe(this, [this](Equipment& item) {
        if (item.IsActive()) {
            ApplyEquipment(item);
        } else {
            RemoveEquipment(item);
        }
    });
}

void Entity::ApplyEquipment(Equipment& item) {
    _equipment.push_back(item.shared_from_this());
    // The lookup throws for a missing group, so the entity must have every group that an item
    // applies. Rarity groups come last and are therefore set after level groups of the same id.
    for (PropertyGroup* group : AppliedGroups(item)) GetPropertyGroup(group->Id()).SetEquipment(*group);
}

void Entity::RemoveEquipment(Equipment& item) {
    // This pointer keeps the item alive after the erase below, while its groups are still being
    // detached.
    const EquipmentPtr removed = item.shared_from_this();
    const auto applied = std::ranges::find(_equipment, removed);
    // An item that was not applied is ignored, so removing it twice does nothing.
    if (applied == _equipment.end()) return;
    _equipment.erase(applied);
    for (PropertyGroup* group : AppliedGroups(item)) GetPropertyGroup(group->Id()).RemoveEquipment(*group);
}

std::vector<PropertyGroup*> Entity::ActivePropertyGroups() {
    std::vector<PropertyGroup*> groups;
    for (PropertyGroup& group : _propertyGroups) {
        // Level 0 means that a group is inactive.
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
        // Groups are only raised: SetLevel(3) with groups at 1 and 5 tries to bring the first to 3
        // and leaves the second at 5.
        if (group.Level() < level) group.TrySetLevel(level);
    }
}

void Entity::ResetLevel() {
    _level = 0;
    for (PropertyGroup& group : _propertyGroups) group.ResetLevel();
    // A separate pass, so that a listener called here finds every group already reset, not just
    // those before its own.
    for (PropertyGroup& group : _propertyGroups) group.ValueChanged.Raise();
}

std::optional<UpgradeCondition> Entity::UpgradeCondition() const {
    const auto& conditions = _entityConfig.UpgradeConditions;
    if (!_entityConfig.IsUpgradeableEntity || conditions.empty()) return std::nullopt;
    // The prices repeat in a cycle: with 3 conditions and 4 counted upgrades, 4 % 3 selects the
    // one at index 1. The test for an empty list above also prevents a division by zero.
    return conditions[_upgradesCount % conditions.size()];
}

std::string Entity::GetStatsString() const {
    std::string text = fmt::format("'{}':\n", _entityConfig.Name);
    for (const PropertyGroup& group : _propertyGroups) text += group.GetStatsString() + "\n";
    return text;
}

}  // namespace model
