/*
 * Implements an item whose level and rarity are not numbers of its own but the levels of two
 * entities, _levelBuffs and _rarityBuffs. An upgrade consists of separate steps that the caller
 * puts in order: check, withdraw the price, append the level. The price is looked up by the
 * current level, so it must be withdrawn before the level rises. Disassembling adds up the same
 * prices to refund them.
 */
#include "model/equipment/Equipment.h"

#include "model/counters/CountService.h"
#include "services/analytics/MetricsSender.h"

namespace model {

Equipment::Equipment(const EquipmentConfig& config, RarityTypeId rarityTypeId, int level, bool isReceivedRecently)
    : _config(config),
      _rarityBuffs(config.Rarities),
      _levelBuffs(config.Levels),
      _isReceivedRecently(isReceivedRecently) {
    // The rarity's enum value serves as a level, and RarityId casts it back.
    _rarityBuffs.SetLevel(static_cast<int>(rarityTypeId));
    _levelBuffs.SetLevel(level);
}

const Property* Equipment::FindProperty(const Entity& entity, PropertyGroupId groupId, PropertyId id) {
    const PropertyGroup* group = entity.TryGetPropertyGroup(groupId);
    return group ? group->FindProperty(id) : nullptr;
}

bool Equipment::CanUpgrade() const {
    return Level() < GetMaxLevel() && _levelBuffs.CanAppendLevel();
}

const UpgradeConditionList& Equipment::PriceFrom(int level) const {
    // Levels beyond the list use its last price: with 3 entries, level 5 reads index 2. An empty
    // list makes at() throw.
    return _config.UpgradeConditions.at(std::min<size_t>(level, _config.UpgradeConditions.size() - 1));
}

const UpgradeConditionList* Equipment::TryGetUpgradePrice() const {
    return Level() < GetMaxLevel() ? &PriceFrom(Level()) : nullptr;
}

bool Equipment::IsEnoughResourcesForUpgrade(CountService& resources) const {
    return std::ranges::all_of(PriceFrom(Level()), [&](const UpgradeCondition& line) {
        return resources[*line.Resource].HasNAmount(line.Amount);
    });
}

bool Equipment::IsUpgradeAvailable(CountService& resources) const {
    return CanUpgrade() && IsEnoughResourcesForUpgrade(resources);
}

void Equipment::WithdrawResourcesForUpgrade(CountService& resources) const {
    for (const auto& [resource, amount] : PriceFrom(Level())) {
        // Lines are spent one by one, so what was spent before a failing line stays spent. Callers
        // must check the whole price first.
        if (!resources[*resource].TrySpendResource(amount)) {
            throw std::logic_error(
                "Is not enough resources for upgrade. You should use 'IsEnoughResourcesForUpgrade'.");
        }
    }
}

void Equipment::AppendLevel() {
    _levelBuffs.AppendLevel();
    // Raised after the level has changed, so listeners read the new one.
    Upgraded.Raise(*this);
    if (Type().Id == EquipmentType::None) return;
    const auto event =
        Type().Id == EquipmentType::CarSkin ? MetricsConstants::CarUpgrade : MetricsConstants::EquipUpgrade;
    MetricsSender::Instance().SendMetricsEvent(event, std::to_string(Level()));
}

bool Equipment::CanMergeWith(const Equipment& other) const {
    // Items of different ids can merge if they share type and rarity. CanMerge need only be asked
    // of this item, as the rarities are equal.
    return _config.Type == other._config.Type && RarityId() == other.RarityId() && CanMerge();
}

bool Equipment::CanMergeWith(const Equipment& other1, const Equipment& other2) const {
    return CanMergeWith(other1) && CanMergeWith(other2);
}

UpgradeConditionList Equipment::CalcResourcesForDisassembling() const {
    UpgradeConditionList refund;
    // Level 3 was reached by paying the prices of levels 0, 1 and 2, so the current level's price
    // is not included.
    for (int level = 0; level < Level(); ++level) {
        for (const UpgradeCondition& line : PriceFrom(level)) {
            const auto total = std::ranges::find(refund, line.Resource, &UpgradeCondition::Resource);
            if (total == refund.end()) {
                refund.push_back(line);
            } else {
                total->Amount += line.Amount;
            }
        }
    }
    return refund;
}

void Equipment::Disassemble(CountService& resources) {
    if (!CanDisassemble()) return;
    // Must be computed before the reset, since at level 0 there is nothing to refund.
    const UpgradeConditionList refund = CalcResourcesForDisassembling();
    _levelBuffs.ResetLevel();
    for (const auto& [resource, amount] : refund) {
        resources[*resource].Append(amount, CountableChangerId::DisassemblingEquipment);
    }
    // The refund reaches the disk before the lost levels do.
    resources.SaveImmediate();
    Disassembled.Raise(*this);
}

void Equipment::SetActive(bool isActive) {
    // Stores the new value before comparing the old one, so the event comes only on a real change
    // and listeners see the new state.
    if (std::exchange(_isActive, isActive) != isActive) ActiveChanged.Raise(*this);
}

void Equipment::SetRecentlyReceived(bool value) {
    if (std::exchange(_isReceivedRecently, value) != value) RecentlyReceivedChanged.Raise(*this);
}

}  // namespace model
