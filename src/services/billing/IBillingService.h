#pragma once

#include "engine/core/Event.h"

namespace services {

/// What went wrong, if anything did.
using BillingError = std::optional<std::string>;

/// Something that the store sells.
struct BillingProduct {
    std::string Id;
    /// Empty when the store names none.
    std::string LocalizedPrice;
};

enum class TransactionState { Purchasing, Purchased, Failed, Restored, Deferred, Refunded };

/// Where one payment stands.
struct BillingTransaction {
    std::string ProductId;
    TransactionState State = TransactionState::Purchasing;
    BillingError Error;
};

/// The platform's store. Every request is answered later, by an event.
class IBillingService : public Tracked {
public:
    virtual bool IsAvailable() const = 0;
    virtual bool CanMakePayments() const = 0;

    virtual void InitializeStore() = 0;
    virtual void BuyProduct(const std::string& productId, int quantity) = 0;
    virtual void RestorePurchases() = 0;

    Event<std::span<const BillingProduct>, const BillingError&> StoreInitialized;
    Event<std::span<const BillingTransaction>> TransactionStateChanged;
    Event<std::span<const BillingTransaction>, const BillingError&> RestoreCompleted;
};

}  // namespace services
