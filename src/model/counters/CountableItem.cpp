/*
 * Keeps a balance as the difference between two running totals. Appending and spending first
 * validate the amount, then change the totals, and only then raise their events, so listeners
 * already see the new balance. The request to refresh views comes after the event of the change.
 */
#include "model/counters/CountableItem.h"

namespace model {

CountableItem::CountableItem(const CountableItemConfig& config, const CountableItemModel& saved)
    : _config(config),
      _totalReceived(saved.TotalReceived),
      _totalSpent(saved.TotalSpent),
      _appendsAmount(saved.AppendsAmount) {
    // Saved totals may already have reached the limit, so they are reduced before the first use.
    if (_totalReceived >= WholeTotalsUpTo) RebaseTotals();
}

void CountableItem::Append(float amount, CountableChangerId supplier, bool updateViews) {
    // The sum is tested to catch NaN and infinity as well, since NaN passes the comparison with 0.
    if (amount < 0 || !std::isfinite(_totalReceived + amount)) {
        throw std::invalid_argument("Appending value can not be less than zero.");
    }
    const float rounded = Round(amount);
    // With 16777210 received and 16777000 spent, appending 10 would pass 16777216. The totals
    // become 210 and 0 first, then 220 and 0.
    if (_totalReceived + rounded >= WholeTotalsUpTo) RebaseTotals();
    _totalReceived += rounded;
    _inRaceReceived += rounded;
    ++_appendsAmount;
    Appended.Raise({*this, supplier, amount, updateViews});
    if (updateViews) UpdateViews();
}

bool CountableItem::TrySpendResource(float spendingAmount, CountableChangerId supplier, bool updateViews) {
    if (spendingAmount < 0 || !std::isfinite(spendingAmount)) {
        throw std::invalid_argument("Spending value can not be less than zero.");
    }
    // The full request is compared, not the floored one: a balance of 2 refuses 2.5, while a
    // balance of 3 grants it and loses 2.
    if (Amount() < spendingAmount) return false;
    // Large totals are coarse, and their rounding must not leave a debt.
    _totalSpent = std::min(_totalSpent + std::floor(spendingAmount), _totalReceived);
    Spent.Raise({*this, supplier, spendingAmount, updateViews});
    if (updateViews) UpdateViews();
    return true;
}

bool CountableItem::HasNAmount(float n, bool shouldToRaiseEvent) {
    if (n <= Amount()) return true;
    if (shouldToRaiseEvent) HaveNotEnoughAmount.Raise();
    return false;
}

void CountableItem::ResetCountable() {
    _totalReceived = _totalSpent = _inRaceReceived = 0;
    _appendsAmount = 0;
    UpdateViews();
    Reset.Raise();
}

void CountableItem::RebaseTotals() {
    // The balance must be taken before the spent total is cleared.
    _totalReceived -= _totalSpent;
    _totalSpent = 0;
}

float CountableItem::Round(float amount) const {
    switch (_config.RoundInput) {
        case RoundType::None: return amount;
        // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        case RoundType::Default: return std::nearbyint(amount);
        case RoundType::Floor: return std::floor(amount);
        case RoundType::Ceil: return std::ceil(amount);
    }
    throw std::out_of_range("Unknown rounding " + EnumName(_config.RoundInput));
}

}  // namespace model
