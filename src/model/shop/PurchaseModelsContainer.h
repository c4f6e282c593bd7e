#pragma once

#include "kit/data/ProgressModel.h"
#include "model/shop/PurchaseConfig.h"

namespace model {

/// One buy.
struct PurchaseCase {
    /// In UTC ticks, of whole seconds.
    int64_t DateTime = 0;
};

/// What is saved of a purchase.
struct PurchaseModel {
    PurchaseId Id = PurchaseId::None;
    int64_t PurchaseCount = 0;
    /// When a temporary purchase is withdrawn, in UTC ticks.
    int64_t DurationTo = 0;
    /// The oldest first.
    std::vector<PurchaseCase> PurchaseHistory;
};

/// The saved counts and times of every purchase.
class PurchaseModelsContainer final : public ProgressModel {
public:
    /// The first record of that purchase, or an empty one.
    PurchaseModel GetModel(PurchaseId id) const;
    /// Replaces the records and writes them at once.
    void Update(std::vector<PurchaseModel> purchases);

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

    std::vector<PurchaseModel> Purchases;
};

}  // namespace model
