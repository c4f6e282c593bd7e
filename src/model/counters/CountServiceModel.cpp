/*
 * Converts between the live ledgers and the records that are saved. Loading goes through
 * Deserialize, which repairs impossible numbers record by record, and then RestoreItems, which
 * matches the records with the configuration. Saving goes the other way: Update takes a snapshot
 * of the ledgers, and Serialize writes that snapshot, not the ledgers themselves.
 */
#include "model/counters/CountServiceModel.h"

#include "model/save/SavedRecords.h"

namespace model {

namespace {

/// 0 for whatever cannot be a total, such as the null that stands for a value that was not finite.
float ReadTotal(const Json& record, std::string_view key) {
    const Json* total = record.Find(key);
    if (!total) return 0;
    // The range is checked before the conversion, so a number too large for a float is reset and
    // never becomes infinite.
    if (total->IsNumber() && total->AsNumber() >= 0 && total->AsNumber() <= std::numeric_limits<float>::max()) {
        return total->As<float>();
    }
    Log::Warning("Reset the impossible {} of the saved counter {}", key, record.Dump());
    return 0;
}

CountableItemModel ReadItem(const Json& record) {
    // Half the range leaves room for every further append.
    constexpr int64_t MostAppends = std::numeric_limits<int64_t>::max() / 2;
    // A record without an id reads as None, which no loaded configuration has, so RestoreItems
    // never picks it. A negative count of appends becomes 0.
    CountableItemModel item{static_cast<CountableItemId>(record.Get("Id", 0)), ReadTotal(record, "TotalReceived"),
                            ReadTotal(record, "TotalSpent"),
                            std::clamp<int64_t>(record.Get<int64_t>("AppendsAmount", 0), 0, MostAppends)};
    if (item.TotalSpent > item.TotalReceived) {
        Log::Warning("Reset the negative balance of the saved counter {}", record.Dump());
        // The spent side is lowered, not the received one raised: 50 received and 80 spent become
        // 50 and 50, a balance of 0.
        item.TotalSpent = item.TotalReceived;
    }
    return item;
}

Json WriteItem(const CountableItemModel& item) {
    return Json::Object({{"Id", static_cast<int>(item.Id)},
                         {"TotalReceived", item.TotalReceived},
                         {"TotalSpent", item.TotalSpent},
                         {"AppendsAmount", item.AppendsAmount}});
}

}  // namespace

std::deque<CountableItem> CountServiceModel::RestoreItems(const CountableItemsContainer& container) const {
    std::deque<CountableItem> items;
    for (const CountableItemConfig* config : container.CountableItems) {
        const auto saved = std::ranges::find(ItemModels, config->Id, &CountableItemModel::Id);
        // The default model has the id None, which does no harm because a ledger takes its id from
        // the configuration. Records without a configured item are passed over here and disappear
        // with the next Update.
        items.emplace_back(*config, saved == ItemModels.end() ? CountableItemModel{} : *saved);
    }
    return items;
}

void CountServiceModel::SaveModel(const std::deque<CountableItem>& items) {
    // The records must be replaced before the save is requested, or it could write the previous
    // totals.
    Update(items);
    DemandSave();
}

void CountServiceModel::SaveModelImmediate(const std::deque<CountableItem>& items) {
    Update(items);
    DemandSaveImmediate();
}

void CountServiceModel::Update(const std::deque<CountableItem>& items) {
    ItemModels.clear();
    for (const CountableItem& item : items) ItemModels.push_back(item.ToModel());
}

Json CountServiceModel::Serialize() const {
    return Json::Object({{"ItemModels", WriteRecords(ItemModels, WriteItem)}});
}

void CountServiceModel::Deserialize(const Json& json) {
    ItemModels = ReadRecords(json, "ItemModels", ReadItem);
}

}  // namespace model
