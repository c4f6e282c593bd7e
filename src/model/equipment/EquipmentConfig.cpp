#include "model/equipment/EquipmentConfig.h"

#include "engine/data/Resources.h"

namespace model {

int MaxLevelOf(RarityTypeId rarity) {
    constexpr std::array MaxLevels{9, 19, 29, 39, 59};
    return IsEnumMember(rarity) ? MaxLevels[static_cast<size_t>(rarity)] : -1;
}

std::string EquipmentNameTerm(EquipmentId id) {
    return "EquipName_" + EnumName(id);
}

const EquipmentRarityConfig& RarityContainer::operator[](RarityTypeId id) const {
    const auto found = std::ranges::find(Rarities, id, &EquipmentRarityConfig::Id);
    if (found != Rarities.end()) return *found;
    throw std::out_of_range(fmt::format("Container is not contain rarity with '{}' id", EnumName(id)));
}

const EquipmentConfig& EquipmentConfig::Of(EquipmentId id) {
    return Resources::Get<EquipmentConfig>(EnumName(id));
}

}  // namespace model
