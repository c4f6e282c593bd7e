#pragma once

#include "model/equipment/EquipmentConfig.h"

namespace model {

/// Adds assets/config/equipment to the resources: kinds and slot types under the names of their ids, and the
/// RarityContainer as "rarities". Checks that the player has every stat that an item feeds.
EquipmentConfigsContainer LoadEquipmentConfigs(const EntityConfig& player);

/// `"Bumper1"`.
void ReadJson(const Json& json, const EquipmentConfig*& config);

}  // namespace model
