/*
 * Starts the store when the component is enabled, keeps the products it answers with and passes
 * requests to the billing service. The answer creates the PurchaseAgent, whose events are
 * forwarded as this component's own. Until then CanSendRequests refuses to buy or restore.
 */
#include "model/shop/store/PurchaseHandler.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace model {

void PurchaseHandler::Inject(Container& container) {
    _purchaseContainer = &container.Resolve<const PurchaseDataContainer>();
    _billing = container.Resolve<IBillingService>();
}

void PurchaseHandler::OnEnable() {
    // Subscribed before the start, so an answer raised during InitializeStore is not missed.
    _billing->StoreInitialized.Subscribe(this, &PurchaseHandler::OnStoreInitialized);
    _billing->InitializeStore();
}

void PurchaseHandler::OnDisable() {
    if (_billing) _billing->StoreInitialized.Unsubscribe(this);
}

void PurchaseHandler::OnStoreInitialized(std::span<const BillingProduct> products, const BillingError& error) {
    _isInitialized = !error;
    if (error) {
        Log::Info("Store initialization failed with error. Error: {}", *error);
    } else {
        // Copied, because the span does not own the products and GetPurchasePrice reads them
        // later.
        _products.assign(products.begin(), products.end());
        Initialized.Raise();
        Log::Info("Store initialization with success.");
    }

    // Created after a failed start too, and a repeated answer replaces the earlier agent.
    PurchaseAgent& agent = _purchaseAgent.emplace(*_purchaseContainer, *_billing);
    agent.SuccessTransaction.Subscribe(this, [this](PurchaseId id) { TransactionFinished.Raise(id, true); });
    agent.FailedTransaction.Subscribe(this, [this](PurchaseId id) { TransactionFinished.Raise(id, false); });
    agent.SuccessRestoring.Subscribe(this, [this](const std::vector<PurchaseId>& ids) { SuccessRestoring.Raise(ids); });
    agent.FailedRestoring.Subscribe(this, [this](const std::string& reason) { FailedRestoring.Raise(reason); });
}

std::string PurchaseHandler::GetPurchasePrice(std::string_view productID) const {
    const auto product = std::ranges::find(_products, productID, &BillingProduct::Id);
    // The end check must come before the price is read, as an unknown product has no element to
    // look at.
    const bool hasPrice = _billing->IsAvailable() && product != _products.end() && !product->LocalizedPrice.empty();
    return hasPrice ? product->LocalizedPrice : std::string(LoadingPrice);
}

bool PurchaseHandler::TrySendBuyingRequest(const std::string& purchaseID) {
    if (!CanSendRequests()) return false;
    // Asks for one piece. The result comes later through TransactionFinished.
    _billing->BuyProduct(purchaseID, 1);
    return true;
}

bool PurchaseHandler::TryRestorePurchase() {
    if (!CanSendRequests()) return false;
    _billing->RestorePurchases();
    return true;
}

}  // namespace model
