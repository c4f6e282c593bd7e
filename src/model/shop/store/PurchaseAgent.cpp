/*
 * Translates the billing service's transaction and restore events into events that carry
 * PurchaseId values. Both handlers look the store's product id up through FindPurchase and skip
 * the transactions it cannot match. Nothing is kept between calls except the reference to the
 * purchase configs, which must outlive the agent.
 */
#include "model/shop/store/PurchaseAgent.h"

#include "engine/core/Log.h"

namespace model {

PurchaseAgent::PurchaseAgent(const PurchaseDataContainer& purchaseContainer, IBillingService& billing)
    : _purchaseContainer(purchaseContainer) {
    billing.TransactionStateChanged.Subscribe(this, &PurchaseAgent::OnTransactionStateChanged);
    billing.RestoreCompleted.Subscribe(this, &PurchaseAgent::OnRestoreCompleted);
}

void PurchaseAgent::OnTransactionStateChanged(std::span<const BillingTransaction> transactions) {
    for (const BillingTransaction& transaction : transactions) {
        // Transactions in other states raise nothing.
        if (transaction.State == TransactionState::Purchased) {
            if (const auto id = FindPurchase(transaction.ProductId)) SuccessTransaction.Raise(*id);
        } else if (transaction.State == TransactionState::Failed) {
            Log::Info("Failed transaction. Error: {}", transaction.Error.value_or(""));
            if (const auto id = FindPurchase(transaction.ProductId)) FailedTransaction.Raise(*id);
        }
    }
}

void PurchaseAgent::OnRestoreCompleted(std::span<const BillingTransaction> transactions, const BillingError& error) {
    if (error) {
        Log::Info("Request to restore purchases failed with error. Error: {}", *error);
        FailedRestoring.Raise(*error);
        return;
    }
    Log::Info("Request to restore purchases finished successfully.");
    // Collected in the store's order, and a product that occurs twice is listed twice. The event
    // is raised even when the list is empty, so listeners learn that restoring has ended.
    std::vector<PurchaseId> restored;
    for (const BillingTransaction& transaction : transactions) {
        if (const auto id = FindPurchase(transaction.ProductId)) restored.push_back(*id);
    }
    SuccessRestoring.Raise(restored);
}

// Matches only purchases priced in real money, so a StoreProductId on a config with another price
// type is ignored. The first match wins.
std::optional<PurchaseId> PurchaseAgent::FindPurchase(const std::string& productId) const {
    for (const PurchaseConfig& config : _purchaseContainer.PurchaseConfigs) {
        if (config.PriceType == CountableItemId::RealMoney && config.StoreProductId == productId) return config.ID;
    }
    Log::Warning("Ignored a transaction for the unknown product '{}'", productId);
    return std::nullopt;
}

}  // namespace model
