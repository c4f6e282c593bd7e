#pragma once

#include "model/equipment/Equipment.h"

namespace kit {
class IDataService;
}

namespace model {

class EquipmentModelContainer;

/// The player's inventory. It keeps at most one item of a slot equipped, and writes its file after every change.
class EquipmentService : public Tracked {
public:
    /// What disassembling would leave and give.
    struct DisassembleResult {
        EquipmentPtr Preview;
        UpgradeConditionList Refund;
    };

    EquipmentService(const EquipmentConfigsContainer& configsContainer, IDataService& dataService,
                     CountService& resources);

    const std::vector<EquipmentPtr>& AllEquipment() const { return _equipment; }
    std::vector<EquipmentPtr> ActiveEquipment() const;
    std::vector<EquipmentPtr> InactiveEquipment() const;
    /// The equipped item of that slot, or null.
    EquipmentPtr FindActive(EquipmentType type) const;
    const std::vector<const EquipmentConfig*>& Configs() const { return _configs; }
    /// As of the last time that a resource for upgrades was appended.
    bool IsAnyEquipmentAvailableToUpgrade() const { return _isAnyEquipmentAvailableToUpgrade; }

    /// Adds an item to the inventory, unequipped.
    EquipmentPtr CreateNewEquipment(EquipmentId equipmentId, RarityTypeId rarityTypeId, int level);
    /// Takes the item out of the inventory, unequipping it.
    void RemoveEquipment(Equipment& item);
    /// An item to show, which is not in the inventory.
    static EquipmentPtr CreateDummyEquipment(const EquipmentConfig& equipmentConfig, RarityTypeId rarityTypeId,
                                             int level);

    /// Pays for one level, when the item can rise and the player can pay.
    void Upgrade(Equipment& equipment);
    /// Turns three items of the inventory into one of the next rarity, with the kind and the level of `basic`.
    EquipmentPtr Merge(Equipment& basic, Equipment& other1, Equipment& other2);
    static EquipmentPtr CalculateMergeResult(const Equipment& basic);
    void Disassemble(Equipment& equipment) { equipment.Disassemble(_resources); }
    static DisassembleResult GetDisassembleResultFor(const Equipment& equipment);

    Event<Equipment&> Removed;
    Event<Equipment&> Added;
    Event<Equipment&> AnyUpgraded;
    /// When an item is equipped, the one that it replaces is announced first.
    Event<Equipment&> AnyActiveChanged;
    Event<Equipment&> AnyDisassembled;
    Event<> AnyEquipmentAvailableToUpgrade;

private:
    void InitializeEquipment();
    void Restore(const EquipmentConfig& config, const EquipmentDataModel& record);
    void InitDefaultEquipment();
    EquipmentPtr InstantiateEquipment(const EquipmentConfig& config, RarityTypeId rarity, int level,
                                      bool isReceivedRecently);
    void SaveEquipment();
    void CheckUpgradesAvailability();

    void OnEquipmentUpgraded(Equipment& item);
    void OnEquipmentActiveChanged(Equipment& target);
    void OnEquipmentDisassembled(Equipment& item);

    std::vector<const EquipmentConfig*> _configs;
    EquipmentModelContainer& _equipmentsModels;
    CountService& _resources;
    std::vector<EquipmentPtr> _equipment;
    bool _isAnyEquipmentAvailableToUpgrade = false;
    /// While a merge is under way the file keeps what was before it.
    int _mergesUnderWay = 0;
};

}  // namespace model
