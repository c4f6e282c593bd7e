/*
 * Looks up groups and properties in the configuration, without needing an entity. The Find methods
 * return null for a missing id, while GetGroupById and the typed property lookup throw.
 */
#include "model/entity/config/EntityConfig.h"

namespace model {

AssociatedGroupColor PropertyGroupConfig::GroupColor() const {
    // Tested first, so an evolution is Purple even when its ability type is Active or Passive.
    if (IsEvolution) return AssociatedGroupColor::Purple;
    if (AbilityType == AbilityType::Active) return AssociatedGroupColor::Blue;
    return AbilityType == AbilityType::Passive ? AssociatedGroupColor::Green : AssociatedGroupColor::Gray;
}

const PropertyBase* PropertyGroupConfig::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(Properties, id, &PropertyBase::Id);
    return found == Properties.end() ? nullptr : found->get();
}

void PropertyGroupConfig::ThrowMissing(PropertyId id) const {
    // Reached after a failed typed lookup; asking again without the type tells a wrong type from a
    // missing property.
    throw std::invalid_argument(fmt::format("Specified property for {} is not found \n {} {}", EnumName(Id),
                                            EnumName(id), HasProperty(id) ? "is of another type" : "is missing"));
}

const PropertyGroupConfig& EntityConfig::GetGroupById(PropertyGroupId id) const {
    if (const auto* group = FindGroup(id)) return *group;
    throw std::out_of_range(fmt::format("The configuration '{}' has no group {}", Name, EnumName(id)));
}

const PropertyGroupConfig* EntityConfig::FindGroup(PropertyGroupId id) const {
    const auto found = std::ranges::find(PropertyGroups, id, &PropertyGroupConfig::Id);
    // The pointer leads into the vector and holds only while the list of groups isn't changed.
    return found == PropertyGroups.end() ? nullptr : &*found;
}

const PropertyBase* EntityConfig::FindProperty(PropertyAddress address) const {
    const auto* group = FindGroup(address.GroupId);
    // Null covers both a missing group and a missing property.
    return group ? group->FindProperty(address.PropertyId) : nullptr;
}

}  // namespace model
