#pragma once

#include "model/shop/Purchase.h"

namespace kit {
class IAdvertisementService;
class IDataService;
}  // namespace kit
namespace services {
class IRevenueAnalytics;
}

namespace model {

/// The shop: takes the payment that a purchase asks for, and grants it once that has succeeded.
class PurchaseController : public Tracked {
public:
    PurchaseController(const PurchaseDataContainer& dataContainer, CountService& resources,
                       PurchaseHandler& purchaseService, EquipmentService& equipmentService, IDataService& dataService,
                       IAdvertisementService& advertisementService, IRevenueAnalytics& revenueAnalytics);

    /// Throws for one that is not on sale.
    Purchase& GetPurchase(PurchaseId id);
    /// Whether the player can pay, whatever the limits say. A shortfall raises the resource's HaveNotEnoughAmount.
    bool CanBuy(PurchaseId purchaseId);
    /// Does nothing for a purchase that is not available. A video or real money is granted later, if at all.
    void Buy(PurchaseId id);
    /// Takes the store's verdict on a transaction.
    void ApplyPurchase(PurchaseId id, bool result);

    /// What a purchase is reported to have earned.
    static double GetUSDPrice(PurchaseId purchaseId);

    /// Raised when the grant is on disk.
    Event<Purchase&> PurchaseBought;

private:
    void TryBuyForResource(Purchase& purchase);
    void BuyForAd(Purchase& purchase);
    void BuyForRealMoney(Purchase& purchase);
    void Grant(Purchase& purchase);
    void UpdateModel();
    void ReportPurchaseRevenueEvents(PurchaseId purchaseId, bool isSuccess);

    CountService& _resources;
    Ref<PurchaseHandler> _purchaseService;
    IAdvertisementService& _advertisementService;
    IRevenueAnalytics& _revenueAnalytics;
    PurchaseModelsContainer& _purchaseModelsContainer;
    std::deque<Purchase> _purchases;
    bool _isReportingRevenue = false;
};

}  // namespace model
