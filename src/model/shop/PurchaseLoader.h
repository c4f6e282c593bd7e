#pragma once

#include "model/shop/PurchaseConfig.h"
#include "services/local/SandboxBilling.h"

namespace model {

/// Reads the shop, and checks that the store has every product that it sells.
PurchaseDataContainer ReadPurchases(const Json& json, std::span<const SandboxProduct> products);

/// Reads what the sandbox store offers.
SandboxCatalogue ReadSandboxCatalogue(const Json& json);

}  // namespace model
