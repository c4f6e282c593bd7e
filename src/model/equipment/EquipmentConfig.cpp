/*
 * Answers lookups on equipment data: highest levels, name terms, rarities and configs by id.
 */
#include "model/equipment/EquipmentConfig.h"

#include "engine/data/Resources.h"

namespace model {

int MaxLevelOf(RarityTypeId rarity) {
    // Indexed by the rarity's enum value and counted from 0, so 9 allows ten levels.
    constexpr std::array MaxLevels{9, 19, 29, 39, 59};
    return IsEnumMember(rarity) ? MaxLevels[static_cast<size_t>(rarity)] : -1;
}

std::string EquipmentNameTerm(EquipmentId id) {
    return std::string(EquipmentNamePref) + EnumName(id);
}

const EquipmentRarityConfig& RarityContainer::operator[](RarityTypeId id) const {
    const auto found = std::ranges::find(Rarities, id, &EquipmentRarityConfig::Id);
    if (found != Rarities.end()) return *found;
    throw std::out_of_range(fmt::format("Container is not contain rarity with '{}' id", EnumName(id)));
}

int EquipmentConfig::MaxLevelAt(RarityTypeId rarity) const {
    // Car skins ignore rarity: a MaxLevel of 10 gives 9 as their highest level.
    return Type->Id == EquipmentType::CarSkin ? Levels.MaxLevel - 1 : MaxLevelOf(rarity);
}

const EquipmentConfig& EquipmentConfig::Of(EquipmentId id) {
    return Resources::Get<EquipmentConfig>(EnumName(id));
}

}  // namespace model
