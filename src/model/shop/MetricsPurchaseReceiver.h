#pragma once

#include "model/shop/PurchaseController.h"

namespace model {

/// Turns every granted purchase into analytics events.
class MetricsPurchaseReceiver : public Tracked {
public:
    explicit MetricsPurchaseReceiver(PurchaseController& inAppPurchaseService);
};

}  // namespace model
