#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "model/shop/PurchaseModelsContainer.h"

namespace model {

class PurchaseHandler;

/// One shop item: its price now, whether it may be bought, and the content that the next buy gives.
/// Times are UTC ticks; spans are seconds.
class Purchase : public Tracked {
public:
    enum class Status { Available, LimitReached, WaitingForTimeLimit, WaitingForPrice };

    Purchase(const PurchaseConfig& data, ItemActionArgs actionArgs, PurchaseModel model,
             PurchaseHandler& purchaseService);

    const PurchaseConfig& Dto() const { return _data; }
    PurchaseId Id() const { return _data.ID; }
    CountableItemId PriceType() const { return _data.PriceType; }
    /// The base price, not the current one.
    double Price() const { return _data.Price; }
    std::string AnalyticsKey() const { return _data.UseIDAsAnalyticsKey ? EnumName(Id()) : _data.AnalyticsKey; }
    const std::string& Image() const { return _data.Image; }
    const std::string& ImageMini() const { return _data.ImageMini; }

    float GetPriceByPurchaseCount(int64_t purchaseCount) const;
    /// The current price; throws for real money.
    float GetPrice() const;
    /// Empty while the store has not told its price.
    std::optional<std::string> TryGetPriceString() const;

    Status GetPurchaseStatus() const;
    /// Looks at the limits, not at the player's balance.
    bool IsPurchaseAvailable() const { return GetPurchaseStatus() == Status::Available; }
    double TimeLeftToAvailableStatus() const;

    int64_t PurchaseCount() const { return _record.PurchaseCount; }
    std::span<const PurchaseCase> PurchaseHistory() const { return _record.PurchaseHistory; }
    /// 0 when it was never bought.
    int64_t LastBuyingTime() const;

    bool IsPurchaseTemporary() const { return _data.TimeBeforeWithdraw >= 0; }
    int64_t DurationTo() const { return _record.DurationTo; }
    double TimeLeftToWithdrawPurchase() const;

    /// What the next buy gives. It stays the same until UpdateContent.
    const ContentList& ContentPack() const { return _contentPack; }
    void UpdateContent() { _data.UpdateContent(_contentPack); }

    // The steps of a grant, for PurchaseController.
    void AppendPurchaseCounter();
    void ApplyPurchase();
    void OnPurchaseBought() { Bought.Raise(*this); }
    const PurchaseModel& ToModel() const { return _record; }

    Event<Purchase&> Bought;

private:
    bool IsWaitingForTimeLimit() const;
    int64_t EndOfInterval() const;
    void RestoreIfNeed();
    Task WithdrawPurchase();

    const PurchaseConfig& _data;
    ItemActionArgs _actionArgs;
    Ref<PurchaseHandler> _purchaseService;
    PurchaseModel _record;
    ContentList _contentPack;
    TaskScope _withdrawal;
};

}  // namespace model
