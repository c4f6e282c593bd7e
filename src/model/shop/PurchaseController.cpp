/*
 * Sells the shop's purchases for a resource, a rewarded video or real money. Buy checks
 * availability and starts the payment; the paths meet in Grant, which counts the buy, hands out
 * the goods, saves and raises PurchaseBought. A resource is paid on the spot, while a video and
 * the store answer later through callbacks. The Purchase objects are built once, in the
 * constructor, from the config and the saved records, and the callbacks rely on their staying in
 * place.
 */
#include "model/shop/PurchaseController.h"

#include "kit/ads/IAdvertisementService.h"
#include "kit/data/IDataService.h"
#include "model/counters/CountService.h"
#include "model/shop/store/PurchaseHandler.h"
#include "services/analytics/AnalyticsBackEnds.h"

namespace model {

PurchaseController::PurchaseController(const PurchaseDataContainer& dataContainer, CountService& resources,
                                       PurchaseHandler& purchaseService, EquipmentService& equipmentService,
                                       IDataService& dataService, IAdvertisementService& advertisementService,
                                       IRevenueAnalytics& revenueAnalytics)
    : _resources(resources),
      _purchaseService(purchaseService),
      _advertisementService(advertisementService),
      _revenueAnalytics(revenueAnalytics),
      _purchaseModelsContainer(dataService.Models().Resolve<PurchaseModelsContainer>()) {
    for (const PurchaseConfig& config : dataContainer.PurchaseConfigs) {
        _purchases.emplace_back(config, ItemActionArgs{resources, equipmentService},
                                _purchaseModelsContainer.GetModel(config.ID), purchaseService);
    }
    // Subscribed after the loop, so that a verdict finds its purchase in the list.
    purchaseService.TransactionFinished.Subscribe(this, &PurchaseController::ApplyPurchase);
}

Purchase& PurchaseController::GetPurchase(PurchaseId id) {
    const auto found = std::ranges::find(_purchases, id, &Purchase::Id);
    if (found == _purchases.end()) throw std::out_of_range(EnumName(id) + " is not on sale");
    return *found;
}

bool PurchaseController::CanBuy(PurchaseId purchaseId) {
    const Purchase& purchase = GetPurchase(purchaseId);
    switch (purchase.PriceType()) {
        case CountableItemId::RealMoney:
        case CountableItemId::Ad: return true;
        case CountableItemId::None: throw std::invalid_argument(EnumName(purchaseId) + " has no kind of price");
        default: return _resources[purchase.PriceType()].HasNAmount(purchase.GetPrice(), true);
    }
}

void PurchaseController::Buy(PurchaseId id) {
    Purchase& purchase = GetPurchase(id);
    // Availability is asked before the payment only; Grant does not ask again.
    if (!purchase.IsPurchaseAvailable()) return;
    switch (purchase.PriceType()) {
        case CountableItemId::Ad: BuyForAd(purchase); break;
        case CountableItemId::RealMoney: BuyForRealMoney(purchase); break;
        default: TryBuyForResource(purchase);
    }
}

void PurchaseController::TryBuyForResource(Purchase& purchase) {
    // The spending is itself the check, so CanBuy need not be called first.
    if (_resources[purchase.PriceType()].TrySpendResource(purchase.GetPrice())) Grant(purchase);
}

void PurchaseController::BuyForAd(Purchase& purchase) {
    // The video can outlast the controller. The purchase lives in the controller's deque, so it
    // may be touched only after self has tested true.
    _advertisementService.PlayRewarded([self = Ref(this), &purchase] {
        if (self) self->Grant(purchase);
    });
}

void PurchaseController::BuyForRealMoney(Purchase& purchase) {
    // The exchange yields the old flag, so only the first real-money buy subscribes; a second
    // subscription would log the revenue twice. It comes before the request, so that an immediate
    // answer is reported too.
    if (!std::exchange(_isReportingRevenue, true)) {
        _purchaseService->TransactionFinished.Subscribe(this, &PurchaseController::ReportPurchaseRevenueEvents);
    }
    _purchaseService->TrySendBuyingRequest(purchase.Dto().StoreProductId);
}

void PurchaseController::ApplyPurchase(PurchaseId id, bool result) {
    if (result) Grant(GetPurchase(id));
}

void PurchaseController::Grant(Purchase& purchase) {
    // Raised in memory first, so that the records built in UpdateModel include this buy.
    purchase.AppendPurchaseCounter();
    purchase.ApplyPurchase();
    // The goods reach the disk before the count does, so that no kill leaves a limited offer used up for nothing.
    _resources.SaveImmediate();
    UpdateModel();
    purchase.OnPurchaseBought();
    PurchaseBought.Raise(purchase);
}

void PurchaseController::UpdateModel() {
    std::vector<PurchaseModel> records;
    // Update replaces the whole list, so each purchase is written, not just the one bought.
    for (const Purchase& purchase : _purchases) records.push_back(purchase.ToModel());
    _purchaseModelsContainer.Update(std::move(records));
}

double PurchaseController::GetUSDPrice(PurchaseId purchaseId) {
    switch (purchaseId) {
        case PurchaseId::GemsPack_S: return 0.99;
        case PurchaseId::GemsPack_M: return 4.99;
        case PurchaseId::GemsPack_L: return 9.99;
        case PurchaseId::GemsPack_XL: return 19.99;
        case PurchaseId::GemsPack_XXL: return 49.99;
        case PurchaseId::GemsPack_3XL: return 99.99;
        // A new real-money pack needs its own case, or its revenue is reported as 0.
        default: return 0;
    }
}

void PurchaseController::ReportPurchaseRevenueEvents(PurchaseId purchaseId, bool isSuccess) {
    if (!isSuccess) return;
    // Each event carries the full price: GemsPack_M logs 4.99 under all four names.
    for (const char* event : {"in_app_purchase_1", "in_app_purchase_2", "in_app_purchase_3", "total_revenue"}) {
        _revenueAnalytics.LogEvent(event, {{"value", GetUSDPrice(purchaseId)}, {"currency", "USD"}});
    }
    _revenueAnalytics.LogEvent("in-app-purchase");
}

}  // namespace model
