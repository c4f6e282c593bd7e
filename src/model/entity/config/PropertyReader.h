#pragma once

#include "model/entity/config/PropertyConfig.h"

namespace engine {
class Json;
}

namespace model {

/// Reads one member of a group's "Properties"; a formula gives an entry for each level up to `maxLevel`.
std::unique_ptr<PropertyBase> ReadProperty(const Json& json, int maxLevel);

/// `"Group.Property"`.
void ReadJson(const Json& json, PropertyAddress& address);
/// `"Term(Property, Group.Property)"`, or an array of such sentences.
void ReadJson(const Json& json, EntityDescription& description);

}  // namespace model
