#pragma once

#include "model/entity/config/EntityConfig.h"

namespace model {

/// Reads one entity and checks that whatever its groups refer to exists. The format is told in docs/content.md.
EntityConfig ReadEntityConfig(const Json& json, std::string name);

/// Blames `json` for a parameter that the entity cannot fill.
void CheckParameters(const Json& json, const EntityConfig& entity, PropertyGroupId describedGroup,
                     const EntityDescription& description);

/// Adds everything below assets/config/entities to the resources. Countable items and templates come first.
void LoadEntityConfigs();

/// The name of a loaded entity, such as "enemies/Shambler".
void ReadJson(const Json& json, const EntityConfig*& config);

}  // namespace model
