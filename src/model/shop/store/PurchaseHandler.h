#pragma once

#include "engine/scene/Component.h"
#include "model/shop/store/PurchaseAgent.h"

namespace model {

/// Connects the shop to the platform's store: prices, requests to buy, and their results. It grants nothing itself.
class PurchaseHandler : public Component {
public:
    static constexpr std::string_view LoadingPrice = "loading";

    /// True after the store has started without an error.
    bool InitializeState() const { return _isInitialized; }
    std::span<const BillingProduct> Products() const { return _products; }
    /// The store's text, or LoadingPrice.
    std::string GetPurchasePrice(std::string_view productID) const;

    /// Both are false when the device cannot pay or the store has not answered yet.
    bool TrySendBuyingRequest(const std::string& purchaseID);
    bool TryRestorePurchase();

    Event<> Initialized;
    /// Tells whether it succeeded.
    Event<PurchaseId, bool> TransactionFinished;
    Event<const std::vector<PurchaseId>&> SuccessRestoring;
    Event<const std::string&> FailedRestoring;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStoreInitialized(std::span<const BillingProduct> products, const BillingError& error);
    bool CanSendRequests() const { return _purchaseAgent && _billing->CanMakePayments(); }

    const PurchaseDataContainer* _purchaseContainer = nullptr;
    Ref<IBillingService> _billing;
    std::vector<BillingProduct> _products;
    bool _isInitialized = false;
    std::optional<PurchaseAgent> _purchaseAgent;
};

}  // namespace model
