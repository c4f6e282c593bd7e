#pragma once

#include "kit/data/ProgressModel.h"
#include "model/counters/CountableItem.h"

namespace model {

/// The saved totals of every countable item.
class CountServiceModel final : public ProgressModel {
public:
    /// The first record of that item, or an empty one.
    CountableItemModel GetModel(CountableItemId id) const;

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

    std::vector<CountableItemModel> ItemModels;
};

}  // namespace model
