/*
 * Reports each purchase that PurchaseController announces as a ShopItemBuy event, preceded by
 * FirstBuy when it was paid with real money. Report keeps no state of its own, so it can be
 * subscribed as a plain function.
 */
#include "model/shop/MetricsPurchaseReceiver.h"

#include "services/analytics/MetricsSender.h"

namespace model {

namespace {

void Report(const Purchase& purchase) {
    MetricsSender& sender = MetricsSender::Instance();
    const std::string itemId = EnumName(purchase.Id());
    if (purchase.PriceType() == CountableItemId::RealMoney) {
        sender.SendMetricsEvent(MetricsConstants::FirstBuy,
                                MetricsParameters{{"day", sender.PlayingDay()}, {"item_id", itemId}}, true);
    }
    sender.SendMetricsEvent(MetricsConstants::ShopItemBuy,
                            MetricsParameters{{"price_type", EnumName(purchase.PriceType())},
                                              {"item_id", itemId},
                                              {"price", purchase.TryGetPriceString().value_or("None")}});
}

}  // namespace

MetricsPurchaseReceiver::MetricsPurchaseReceiver(PurchaseController& inAppPurchaseService) {
    inAppPurchaseService.PurchaseBought.Subscribe(this, &Report);
}

}  // namespace model
