#pragma once

#include "engine/math/Color.h"
#include "model/entity/config/EntityConfig.h"

namespace model {

/// A slot of the car.
NAMED_ENUM(EquipmentType, None = 0, CarSkin = 1, Bumper = 2, Shield = 3, Weapon = 4, Wheels = 5);
NAMED_ENUM(RarityTypeId, Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4);
/// A kind of item.
NAMED_ENUM(EquipmentId, None = 0, WeaponElectric = 10, WeaponShotgun = 11, WeaponFlamethrower = 12, WeaponJustAGun = 13,
           Bumper1 = 20, Bumper2 = 21, Bumper3 = 22, Bumper4 = 23, Wheels1 = 30, Wheels2 = 31, Wheels3 = 32,
           Wheels4 = 33, Shield1 = 40, Shield2 = 41, Shield3 = 42, Shield4 = 43, CarSkinBattleBeetle = 100,
           CarSkinHellHound = 101, CarSkinSteelStalker = 102, CarSkinWastelandWarrior = 103);

/// What every inventory holds.
inline constexpr std::array DefaultEquipment{EquipmentId::WeaponJustAGun, EquipmentId::CarSkinBattleBeetle};

/// The highest level, counted from 0, of an item of that rarity other than a car skin; -1 for an unknown rarity.
int MaxLevelOf(RarityTypeId rarity);

inline constexpr std::string_view EquipmentNamePref = "EquipName_";
/// The key of a kind's name.
std::string EquipmentNameTerm(EquipmentId id);

/// A slot type. Two items are of one type when they point at the same one of these.
struct EquipmentTypeConfig {
    EquipmentType Id = EquipmentType::None;
    std::string Icon;
    std::string EmptyIcon;
};

/// How a rarity is shown.
struct EquipmentRarityConfig {
    RarityTypeId Id = RarityTypeId::Common;
    std::string NameKey;
    engine::Color Color;
    std::string BackgroundImage;
    std::string LevelParentImage;
};

/// How every rarity is shown.
struct RarityContainer {
    std::vector<EquipmentRarityConfig> Rarities;

    const EquipmentRarityConfig& operator[](RarityTypeId id) const;
};

/// One price: every line of it must be paid.
using UpgradeConditionList = std::vector<UpgradeCondition>;

/// One kind of item.
struct EquipmentConfig {
    EquipmentId Id = EquipmentId::None;
    const EquipmentTypeConfig* Type = nullptr;
    /// The stats that follow the item's level.
    EntityConfig Levels;
    /// The stats that follow its rarity.
    EntityConfig Rarities;
    const model::RarityContainer* RarityContainer = nullptr;
    std::string Icon;
    /// Element i takes an item from level i to the next; the last serves all higher levels.
    std::vector<UpgradeConditionList> UpgradeConditions;

    /// The highest level, counted from 0, that an item of this kind and that rarity reaches.
    int MaxLevelAt(RarityTypeId rarity) const;

    /// The loaded configuration of that kind; throws when there is none.
    static const EquipmentConfig& Of(EquipmentId id);
};

/// Every kind of item, in the order in which saved items are restored.
struct EquipmentConfigsContainer {
    std::vector<const EquipmentConfig*> EquipmentsConfigs;
};

/// A rarity's chance in a weighted pick.
struct ChestEquipmentWeight {
    model::RarityTypeId RarityTypeId = model::RarityTypeId::Common;
    uint32_t Weight = 0;

    uint32_t GetWeight() const { return Weight; }
};

}  // namespace model
