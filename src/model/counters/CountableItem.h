#pragma once

#include "engine/core/Event.h"
#include "model/counters/CountableItemConfig.h"

namespace model {

class CountableItem;

/// Where a change of a counter comes from.
NAMED_ENUM(CountableChangerId, None = 0, EnemyKilling = 1, DisassemblingEquipment = 2, Debug = 3, Recovery = 4,
           DroppedResource = 5, QuestReward = 6, Timer = 7, Tutor = 8, Wave = 9, RaceResult = 10, PremShop = 11);

/// One append or spend.
struct CountableAmountChangedEventArgs {
    CountableItem& Item;
    CountableChangerId ChangerId;
    /// The amount as the caller gave it, before rounding.
    float Delta;
    bool NeedUpdateViews;
};

/// What is saved of a countable item.
struct CountableItemModel {
    CountableItemId Id = CountableItemId::None;
    float TotalReceived = 0;
    float TotalSpent = 0;
    int64_t AppendsAmount = 0;
};

/// The ledger of one currency or counter: what was received and what was spent.
class CountableItem : public Tracked {
public:
    /// Below this a float holds every whole number and the next one, so that an append of one still counts. Totals
    /// that would reach it are rebased to the balance, which is all that they are for.
    static constexpr float WholeTotalsUpTo = 1 << 24;

    explicit CountableItem(const CountableItemConfig& config, const CountableItemModel& saved = {});

    const CountableItemConfig& Config() const { return _config; }
    CountableItemId Id() const { return _config.Id; }
    const std::string& Icon() const { return _config.Icon; }
    bool IsResultingItem() const { return _config.IsResultingItem; }

    /// The balance.
    float Amount() const { return _totalReceived - _totalSpent; }
    float TotalReceived() const { return _totalReceived; }
    float TotalSpent() const { return _totalSpent; }
    int64_t AppendsAmount() const { return _appendsAmount; }
    /// What was appended since the last request to load a scene.
    float InRaceReceived() const { return _inRaceReceived; }

    /// Throws for an amount that is negative or not finite.
    void Append(float amount, CountableChangerId supplier = CountableChangerId::None, bool updateViews = true);
    /// Spends the amount rounded down; false when the balance is short. Throws like Append.
    bool TrySpendResource(float spendingAmount, CountableChangerId supplier = CountableChangerId::None,
                          bool updateViews = true);
    bool HasNAmount(float n, bool shouldToRaiseEvent = false);

    void ResetCountable();
    void ResetInRaceReceived() { _inRaceReceived = 0; }
    void UpdateViews() { NeedUpdateViews.Raise(); }

    CountableItemModel ToModel() const { return {Id(), _totalReceived, _totalSpent, _appendsAmount}; }

    Event<const CountableAmountChangedEventArgs&> Appended;
    Event<const CountableAmountChangedEventArgs&> Spent;
    Event<> NeedUpdateViews;
    Event<> Reset;
    Event<> HaveNotEnoughAmount;

private:
    float Round(float amount) const;
    void RebaseTotals();

    const CountableItemConfig& _config;
    float _totalReceived;
    float _totalSpent;
    int64_t _appendsAmount;
    float _inRaceReceived = 0;
};

}  // namespace model
