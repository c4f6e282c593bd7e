#pragma once

#include "model/entity/Entity.h"
#include "model/equipment/EquipmentConfig.h"

namespace model {

class CountService;

/// What is saved of an item.
struct EquipmentDataModel {
    EquipmentId Id = EquipmentId::None;
    model::RarityTypeId RarityTypeId = model::RarityTypeId::Common;
    int Level = 0;
    bool IsActive = false;
    bool IsReceivedRecently = false;

    bool operator==(const EquipmentDataModel&) const = default;
};

/// One item: a kind, a rarity and a level. Items are shared, so a screen can go on showing one that was merged away.
class Equipment : public Tracked, public std::enable_shared_from_this<Equipment> {
public:
    Equipment(const EquipmentConfig& config, RarityTypeId rarityTypeId, int level, bool isReceivedRecently = false);

    const EquipmentConfig& Config() const { return _config; }
    EquipmentId Id() const { return _config.Id; }
    const EquipmentTypeConfig& Type() const { return *_config.Type; }
    const std::string& Icon() const { return _config.Icon; }
    std::string EquipmentNameTerm() const { return model::EquipmentNameTerm(Id()); }
    RarityTypeId RarityId() const { return static_cast<RarityTypeId>(_rarityBuffs.Level()); }
    const EquipmentRarityConfig& RarityConfig() const { return (*_config.RarityContainer)[RarityId()]; }
    const EquipmentRarityConfig& Rarity() const { return RarityConfig(); }
    /// Counted from 0.
    int Level() const { return _levelBuffs.Level(); }
    int LevelForView() const { return Level() + 1; }

    Entity& RarityBuffs() { return _rarityBuffs; }
    Entity& LevelBuffs() { return _levelBuffs; }
    const Entity& RarityBuffs() const { return _rarityBuffs; }
    const Entity& LevelBuffs() const { return _levelBuffs; }

    /// What the level and the rarity give together; empty when neither has the property.
    template <class T>
    std::optional<T> TryGetPropertyValue(PropertyGroupId pGroupId, PropertyId pId) const {
        const Property* byLevel = FindProperty(_levelBuffs, pGroupId, pId);
        const Property* byRarity = FindProperty(_rarityBuffs, pGroupId, pId);
        if (!byLevel && !byRarity) return std::nullopt;
        return Property::GetValuesSum<T>(byLevel, byRarity, false);
    }

    template <class T>
    T GetValueOrDefault(PropertyGroupId pGroupId, PropertyId pId) const {
        return TryGetPropertyValue<T>(pGroupId, pId).value_or(T{});
    }

    int GetMaxLevel() const { return _config.MaxLevelAt(RarityId()); }
    bool CanUpgrade() const;
    /// Null at the highest level.
    const UpgradeConditionList* TryGetUpgradePrice() const;
    bool IsEnoughResourcesForUpgrade(CountService& resources) const;
    bool IsUpgradeAvailable(CountService& resources) const;
    void WithdrawResourcesForUpgrade(CountService& resources) const;
    /// Checks neither the highest level nor the price; EquipmentService::Upgrade does.
    void AppendLevel();

    bool CanMerge() const { return RarityId() != RarityTypeId::Legendary; }
    bool CanMergeWith(const Equipment& other) const;
    bool CanMergeWith(const Equipment& other1, const Equipment& other2) const;

    bool CanDisassemble() const { return Level() != 0; }
    /// Everything that its levels cost, one line per resource.
    UpgradeConditionList CalcResourcesForDisassembling() const;
    /// Takes the item back to level 0 and refunds its levels.
    void Disassemble(CountService& resources);

    /// Whether it is equipped.
    bool IsActive() const { return _isActive; }
    void Activate() { SetActive(true); }
    void Deactivate() { SetActive(false); }
    void SetActiveWithoutEventCast(bool isActive) { _isActive = isActive; }
    void OnRemoved() { Deactivate(); }

    /// New, and not looked at yet.
    bool IsReceivedRecently() const { return _isReceivedRecently; }
    void SetRecentlyReceived(bool value);

    EquipmentDataModel ToModel() const { return {Id(), RarityId(), Level(), _isActive, _isReceivedRecently}; }

    Event<Equipment&> Upgraded;
    Event<Equipment&> ActiveChanged;
    Event<Equipment&> Disassembled;
    Event<Equipment&> RecentlyReceivedChanged;

private:
    static const Property* FindProperty(const Entity& entity, PropertyGroupId groupId, PropertyId id);
    const UpgradeConditionList& PriceFrom(int level) const;
    void SetActive(bool isActive);

    const EquipmentConfig& _config;
    Entity _rarityBuffs;
    Entity _levelBuffs;
    bool _isReceivedRecently;
    bool _isActive = false;
};

using EquipmentPtr = std::shared_ptr<Equipment>;

}  // namespace model
