#pragma once

#include <deque>

#include "kit/data/ProgressModel.h"
#include "model/counters/CountableItem.h"

namespace model {

/// The saved totals of every countable item.
class CountServiceModel final : public ProgressModel {
public:
    /// A ledger for each configured item, with the totals of its first record or else at zero.
    std::deque<CountableItem> RestoreItems(const CountableItemsContainer& container) const;
    /// Both replace the records; the first keeps to the saving interval.
    void SaveModel(const std::deque<CountableItem>& items);
    void SaveModelImmediate(const std::deque<CountableItem>& items);

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

    std::vector<CountableItemModel> ItemModels;

private:
    void Update(const std::deque<CountableItem>& items);
};

}  // namespace model
