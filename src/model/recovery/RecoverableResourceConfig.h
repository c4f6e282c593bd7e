#pragma once

#include "model/counters/CountableItemConfig.h"

namespace model {

/// An item that refills by itself: so much, every so many seconds, up to a limit.
struct RecoverableResourceConfig {
    const model::CountableItemConfig* CountableItemConfig = nullptr;
    float RecoverAmount = 0;
    float RecoverTime = 0;
    float RecoverLimitAmount = 0;
};

/// Every item that refills by itself.
struct RecoverableResourcesContainer {
    std::vector<RecoverableResourceConfig> AllRecoverableResources;

    /// Throws for an item that does not refill.
    const RecoverableResourceConfig& operator[](CountableItemId id) const;
};

void ReadJson(const Json& json, RecoverableResourcesContainer& container);

}  // namespace model
