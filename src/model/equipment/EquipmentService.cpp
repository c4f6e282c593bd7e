/*
 * Owns the live items and reacts to their events: each item that enters the inventory is
 * subscribed to here, so a change made on the item itself still leads to a save and to an
 * announcement. On construction it restores the saved records, fills in the default items and then
 * starts to watch the resources that upgrades cost. Every save rewrites the whole list, and a
 * merge holds saves back until it is complete.
 */
#include "model/equipment/EquipmentService.h"

#include "engine/core/OnExit.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "kit/data/IDataService.h"
#include "model/counters/CountService.h"
#include "model/equipment/EquipmentModelContainer.h"

namespace model {

namespace {

// A rare Bumper1 at level 3 gives 2 * 10000 + 20 * 3 * 100 = 26000. At level 0 the second term
// vanishes and the rarity alone decides.
int SortKey(const EquipmentPtr& item) {
    return static_cast<int>(item->RarityId()) * 10000 + static_cast<int>(item->Id()) * item->Level() * 100;
}

// Has no upper bound, so the item must be below Legendary.
RarityTypeId NextRarity(const Equipment& item) {
    return static_cast<RarityTypeId>(static_cast<int>(item.RarityId()) + 1);
}

std::vector<EquipmentPtr> WithActiveFlag(std::vector<EquipmentPtr> items, bool isActive) {
    std::erase_if(items, [isActive](const EquipmentPtr& item) { return item->IsActive() != isActive; });
    return items;
}

}  // namespace

EquipmentService::EquipmentService(const EquipmentConfigsContainer& configsContainer, IDataService& dataService,
                                   CountService& resources)
    : _configs(configsContainer.EquipmentsConfigs),
      _equipmentsModels(dataService.Models().Resolve<EquipmentModelContainer>()),
      _resources(resources) {
    // Must come before the defaults: creating one saves the whole inventory, which would replace
    // the stored records before they were read.
    InitializeEquipment();
    InitDefaultEquipment();
    using enum CountableItemId;
    for (const auto id : {Money, BumperBlueprints, ArmorBlueprints, WeaponBlueprints, WheelsBlueprints, Spares}) {
        resources[id].Appended.Subscribe(this, &EquipmentService::CheckUpgradesAvailability);
    }
    // Sets the flag for the amounts that the player starts with. Nobody can have subscribed to the
    // event yet, so at first the flag has to be read.
    CheckUpgradesAvailability();
}

void EquipmentService::InitializeEquipment() {
    for (const EquipmentConfig* config : _configs) {
        for (const EquipmentDataModel& record : _equipmentsModels.GetModels(config->Id)) Restore(*config, record);
    }
}

void EquipmentService::Restore(const EquipmentConfig& config, const EquipmentDataModel& record) {
    // The first active record of a slot wins; later ones are restored unequipped.
    const bool isActive = record.IsActive && !FindActive(config.Type->Id);
    // The rarity is clamped before the level, because the highest level depends on it. A saved
    // rarity of 7 becomes Legendary, and the level is then held to what Legendary allows.
    const RarityTypeId rarity = std::clamp(record.RarityTypeId, RarityTypeId::Common, RarityTypeId::Legendary);
    const int level = std::clamp(record.Level, 0, config.MaxLevelAt(rarity));
    const EquipmentPtr item = InstantiateEquipment(config, rarity, level, record.IsReceivedRecently);
    // Raises no event on purpose: the handler would save while only part of the inventory is
    // restored, and the rest would be lost from the file.
    item->SetActiveWithoutEventCast(isActive);
    if (item->ToModel() != record) Log::Warning("Repaired an impossible saved {}", EnumName(config.Id));
}

void EquipmentService::InitDefaultEquipment() {
    const auto find = [this](EquipmentId id) { return std::ranges::find(_equipment, id, &Equipment::Id); };
    for (const EquipmentId id : DefaultEquipment) {
        // Only a default that is missing gets equipped, taking the place of whatever its slot
        // held. One that the player has keeps its state.
        if (find(id) == _equipment.end()) CreateNewEquipment(id, RarityTypeId::Common, 0)->Activate();
    }
    if (!FindActive(EquipmentType::CarSkin)) {
        // The loop above guarantees that the battle beetle exists, so the result of find can be
        // dereferenced.
        Log::Warning("Repaired a saved inventory without an equipped car");
        (*find(EquipmentId::CarSkinBattleBeetle))->Activate();
    }
}

std::vector<EquipmentPtr> EquipmentService::ActiveEquipment() const {
    return WithActiveFlag(_equipment, true);
}

std::vector<EquipmentPtr> EquipmentService::InactiveEquipment() const {
    return WithActiveFlag(_equipment, false);
}

EquipmentPtr EquipmentService::FindActive(EquipmentType type) const {
    const auto found = std::ranges::find_if(
        _equipment, [type](const EquipmentPtr& item) { return item->IsActive() && item->Type().Id == type; });
    return found == _equipment.end() ? nullptr : *found;
}

// The single way into the inventory, for restored and new items alike. It neither saves nor raises
// Added, which Restore relies on. Dummies skip it and so never touch the save.
EquipmentPtr EquipmentService::InstantiateEquipment(const EquipmentConfig& config, RarityTypeId rarity, int level,
                                                    bool isReceivedRecently) {
    auto item = std::make_shared<Equipment>(config, rarity, level, isReceivedRecently);
    item->Upgraded.Subscribe(this, &EquipmentService::OnEquipmentUpgraded);
    item->ActiveChanged.Subscribe(this, &EquipmentService::OnEquipmentActiveChanged);
    item->Disassembled.Subscribe(this, &EquipmentService::OnEquipmentDisassembled);
    item->RecentlyReceivedChanged.Subscribe(this, &EquipmentService::SaveEquipment);
    IEnumerableExtensions::InsertInSorted(_equipment, item, SortKey);
    return item;
}

EquipmentPtr EquipmentService::CreateNewEquipment(EquipmentId equipmentId, RarityTypeId rarityTypeId, int level) {
    const auto config = std::ranges::find(_configs, equipmentId, &EquipmentConfig::Id);
    if (config == _configs.end()) throw std::out_of_range("There is no equipment " + EnumName(equipmentId));
    EquipmentPtr item = InstantiateEquipment(**config, rarityTypeId, level, true);
    SaveEquipment();
    Added.Raise(*item);
    return item;
}

EquipmentPtr EquipmentService::CreateDummyEquipment(const EquipmentConfig& equipmentConfig, RarityTypeId rarityTypeId,
                                                    int level) {
    return std::make_shared<Equipment>(equipmentConfig, rarityTypeId, level);
}

void EquipmentService::Upgrade(Equipment& equipment) {
    if (!equipment.IsUpgradeAvailable(_resources)) return;
    // Paying comes before the level rises, since prices are listed by the level that the item
    // leaves.
    equipment.WithdrawResourcesForUpgrade(_resources);
    equipment.AppendLevel();
    // The level is on disk by now; its price must not lag behind.
    _resources.SaveImmediate();
}

EquipmentPtr EquipmentService::Merge(Equipment& basic, Equipment& other1, Equipment& other2) {
    // These pointers keep the three items alive after they leave the inventory; `basic` is still
    // read once it has been removed.
    const std::array parts{basic.shared_from_this(), other1.shared_from_this(), other2.shared_from_this()};
    const auto isPart = [&](const EquipmentPtr& item) { return std::ranges::count(parts, item) > 0; };
    // Counting matches in the inventory catches dummies and repeats: passing one item twice gives
    // 2 matches instead of 3.
    if (!basic.CanMergeWith(other1, other2) || std::ranges::count_if(_equipment, isPart) != std::ssize(parts)) {
        throw std::invalid_argument("Received equipment are not mergeable");
    }
    // Has to be read before the removal, which unequips the items.
    const bool wasEquipped = std::ranges::any_of(parts, &Equipment::IsActive);

    // A counter rather than a flag, so that a merge started by a listener does not release the
    // saves of the outer one. It must drop before SaveEquipment runs, which does nothing while it
    // is above zero.
    ++_mergesUnderWay;
    const OnExit save([this] {
        --_mergesUnderWay;
        SaveEquipment();
    });
    for (const EquipmentPtr& part : parts) RemoveEquipment(*part);
    EquipmentPtr merged = CreateNewEquipment(basic.Id(), NextRarity(basic), basic.Level());
    if (wasEquipped) merged->Activate();
    return merged;
}

EquipmentPtr EquipmentService::CalculateMergeResult(const Equipment& basic) {
    return CreateDummyEquipment(basic.Config(), NextRarity(basic), basic.Level());
}

EquipmentService::DisassembleResult EquipmentService::GetDisassembleResultFor(const Equipment& equipment) {
    return {CreateDummyEquipment(equipment.Config(), equipment.RarityId(), 0),
            equipment.CalcResourcesForDisassembling()};
}

// The caller must hold its own pointer to the item, as Merge does, because the inventory's may be
// the last one and the item is used after the erase.
void EquipmentService::RemoveEquipment(Equipment& item) {
    std::erase(_equipment, item.shared_from_this());
    item.OnRemoved();
    // A screen may still hold the item, and equipping it then must not reach the car.
    item.ActiveChanged.Unsubscribe(this);
    SaveEquipment();
    Removed.Raise(item);
}

void EquipmentService::SaveEquipment() {
    if (_mergesUnderWay == 0) _equipmentsModels.Update(_equipment);
}

void EquipmentService::CheckUpgradesAvailability() {
    _isAnyEquipmentAvailableToUpgrade = std::ranges::any_of(
        _equipment, [this](const EquipmentPtr& item) { return item->IsUpgradeAvailable(_resources); });
    // Raised on every check that finds an item, not only when the flag changes.
    if (_isAnyEquipmentAvailableToUpgrade) AnyEquipmentAvailableToUpgrade.Raise();
}

void EquipmentService::OnEquipmentUpgraded(Equipment& item) {
    SaveEquipment();
    AnyUpgraded.Raise(item);
}

void EquipmentService::OnEquipmentActiveChanged(Equipment& target) {
    if (target.IsActive()) {
        // Works on a copy of the list, so listeners may change the inventory meanwhile. Deactivate
        // comes back into this handler with the other item, which skips this branch, saves and is
        // announced before the target.
        for (const EquipmentPtr& other : ActiveEquipment()) {
            if (other.get() != &target && &other->Type() == &target.Type()) other->Deactivate();
        }
    }
    SaveEquipment();
    AnyActiveChanged.Raise(target);
}

void EquipmentService::OnEquipmentDisassembled(Equipment& item) {
    AnyDisassembled.Raise(item);
    SaveEquipment();
}

}  // namespace model
