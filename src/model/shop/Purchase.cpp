/*
 * Works out one shop item's price and status from its config and saved record, and applies and
 * withdraws its content. In a grant AppendPurchaseCounter must run before ApplyPurchase, because
 * it writes the DurationTo that the withdrawal task waits for. Limits and expiry are computed from
 * the record's times rather than from running timers, so they carry over a restart.
 */
#include "model/shop/Purchase.h"

#include "engine/core/Time.h"
#include "model/shop/store/PurchaseHandler.h"

namespace model {

namespace {

int64_t DayOf(int64_t ticks) {
    // Days are counted in UTC, so the daily limits turn over at UTC midnight and not at the
    // player's.
    return ticks / Time::TicksPerDay;
}

int64_t TicksOf(double seconds) {
    return std::llround(seconds * Time::TicksPerSecond);
}

double SecondsUntil(int64_t ticks) {
    // A moment that has passed gives 0, never a negative span.
    return static_cast<double>(std::max<int64_t>(ticks - Time::UtcTicks(), 0)) / Time::TicksPerSecond;
}

}  // namespace

Purchase::Purchase(const PurchaseConfig& data, ItemActionArgs actionArgs, PurchaseModel model,
                   PurchaseHandler& purchaseService)
    : _data(data), _actionArgs(actionArgs), _purchaseService(purchaseService), _record(std::move(model)) {
    _record.Id = data.ID;
    // Has to come before the restore, which applies _contentPack; the list is empty until this
    // draw.
    UpdateContent();
    RestoreIfNeed();
}

void Purchase::RestoreIfNeed() {
    constexpr double ShortestRest = 5;
    if (PurchaseCount() <= 0 || !_data.NeedToRestoreInNewSession) return;
    // A temporary buy with 4 seconds left is not worth applying again, while a permanent one is
    // restored regardless.
    if (!IsPurchaseTemporary() || TimeLeftToWithdrawPurchase() >= ShortestRest) ApplyPurchase();
}

float Purchase::GetPriceByPurchaseCount(int64_t purchaseCount) const {
    float price = _data.Price;
    if (!_data.IsPriceRising) return price;
    // Each buy raises the price by more than the one before: with a base of 10, a coefficient of 2
    // and 3 buys it is 10 + 2 + 4 + 6 = 22.
    for (int64_t buy = 1; buy <= purchaseCount; ++buy) price += _data.PriceCoefficient * static_cast<float>(buy);
    return price;
}

float Purchase::GetPrice() const {
    if (PriceType() == CountableItemId::RealMoney)
        throw std::logic_error("Getting double price for real money purchase");
    return GetPriceByPurchaseCount(PurchaseCount());
}

std::optional<std::string> Purchase::TryGetPriceString() const {
    // Truncated first, because the format alone would round: 12.9 shows as 12, not 13.
    if (PriceType() != CountableItemId::RealMoney) return fmt::format("{:.0f}", std::trunc(GetPrice()));
    const std::string price = _purchaseService->GetPurchasePrice(_data.StoreProductId);
    return price == PurchaseHandler::LoadingPrice ? std::nullopt : std::optional(price);
}

Purchase::Status Purchase::GetPurchaseStatus() const {
    if (_data.HasPurchaseLimit) {
        // Tested before the time limits, since waiting does not lift the total limit.
        if (_data.PurchaseLimit > 0 && PurchaseCount() >= _data.PurchaseLimit) return Status::LimitReached;
        if (IsWaitingForTimeLimit()) return Status::WaitingForTimeLimit;
    }
    // Only a real-money item can lack a price text, so only such an item can wait for its price.
    return TryGetPriceString() ? Status::Available : Status::WaitingForPrice;
}

bool Purchase::IsWaitingForTimeLimit() const {
    const int64_t now = Time::UtcTicks();
    if (_data.NPurchasePerDay) {
        // With a DailyLimit of 3, the third buy dated today closes the item until the UTC day
        // changes.
        const auto buysToday =
            std::ranges::count(PurchaseHistory(), DayOf(now), [](PurchaseCase buy) { return DayOf(buy.DateTime); });
        if (buysToday >= _data.DailyLimit && DayOf(LastBuyingTime()) >= DayOf(now)) return true;
    }
    return _data.HasTimeBetweenPurchase && EndOfInterval() > now;
}

int64_t Purchase::EndOfInterval() const {
    // An item never bought has a last time of 0, so its interval ended long ago and holds nothing
    // up.
    return LastBuyingTime() + TicksOf(_data.TimeBetweenPurchase);
}

double Purchase::TimeLeftToAvailableStatus() const {
    if (!_data.HasPurchaseLimit) return 0;
    return SecondsUntil(_data.HasTimeBetweenPurchase ? EndOfInterval()
                                                     : (DayOf(LastBuyingTime()) + 1) * Time::TicksPerDay);
}

int64_t Purchase::LastBuyingTime() const {
    return PurchaseHistory().empty() ? 0 : PurchaseHistory().back().DateTime;
}

double Purchase::TimeLeftToWithdrawPurchase() const {
    return SecondsUntil(DurationTo());
}

void Purchase::AppendPurchaseCounter() {
    const int64_t now = Time::UtcTicks();
    ++_record.PurchaseCount;
    _record.PurchaseHistory.push_back({now - now % Time::TicksPerSecond});
    if (_data.TimeBeforeWithdraw > 0) _record.DurationTo = now + TicksOf(_data.TimeBeforeWithdraw);
}

void Purchase::ApplyPurchase() {
    // Restart replaces a withdrawal that is still pending, so buying again during the span moves
    // the end to the new DurationTo instead of withdrawing at the old one.
    if (IsPurchaseTemporary()) _withdrawal.Restart(WithdrawPurchase());
    // A copy, because whoever hears of one entry may ask for a new draw.
    for (const auto& content : ContentList(_contentPack)) content->Apply(_actionArgs);
}

Task Purchase::WithdrawPurchase() {
    co_await Delay(TimeLeftToWithdrawPurchase());
    for (const auto& content : _contentPack) content->WithdrawPurchase(_actionArgs);
}

}  // namespace model
