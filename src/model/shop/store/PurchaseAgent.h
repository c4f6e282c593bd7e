#pragma once

#include "model/shop/PurchaseConfig.h"
#include "services/billing/IBillingService.h"

namespace model {

/// Tells of the store's transactions in terms of the shop's purchases. An unknown product is logged and ignored.
class PurchaseAgent : public Tracked {
public:
    PurchaseAgent(const PurchaseDataContainer& purchaseContainer, IBillingService& billing);

    Event<PurchaseId> SuccessTransaction;
    Event<PurchaseId> FailedTransaction;
    Event<const std::vector<PurchaseId>&> SuccessRestoring;
    Event<const std::string&> FailedRestoring;

private:
    void OnTransactionStateChanged(std::span<const BillingTransaction> transactions);
    void OnRestoreCompleted(std::span<const BillingTransaction> transactions, const BillingError& error);
    std::optional<PurchaseId> FindPurchase(const std::string& productId) const;

    const PurchaseDataContainer& _purchaseContainer;
};

}  // namespace model
