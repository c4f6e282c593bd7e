/*
 * Keeps each purchase's saved count, withdrawal date and history, and converts them to and from
 * JSON. A bad count or withdrawal date is replaced while reading, so that it does not cost the
 * whole record. GetModel hands out a copy, so Deserialize has to run before the shop takes its
 * records.
 */
#include "model/shop/PurchaseModelsContainer.h"

#include "foundation/text/DateTimeExtensions.h"
#include "model/save/SavedRecords.h"

namespace model {

namespace {

/// The earliest date for one that cannot be read, so that the rest of its record is kept.
int64_t ReadDate(const Json& record, std::string_view key) {
    try {
        return DateTimeExtensions::ToDateTime(record.Get(key, std::string()));
    } catch (const std::exception& error) {
        Log::Warning("Reset the saved date {}: {}", key, error.what());
        return 0;
    }
}

PurchaseModel ReadPurchase(const Json& record) {
    // A rising price is worked out buy by buy, which has to end.
    constexpr int64_t MostBuys = 1'000'000;
    const auto savedCount = record.Get<int64_t>("PurchaseCount", 0);
    // Puts -5 at 0 and 5,000,000 at 1,000,000; the comparison below then logs the change.
    const int64_t count = std::clamp<int64_t>(savedCount, 0, MostBuys);
    if (count != savedCount) Log::Warning("Repaired the impossible saved purchase count {}", savedCount);
    return {static_cast<PurchaseId>(record.Get("Id", 0)), count, ReadDate(record, "_durationTo"),
            ReadRecords(record, "_purchaseHistory", [](const Json& buy) {
                // Not read through ReadDate: an unreadable date here throws out to ReadRecords.
                return PurchaseCase{DateTimeExtensions::ToDateTime(buy.Get("DateTimeStr", std::string()))};
            })};
}

Json WriteCase(const PurchaseCase& buy) {
    return Json::Object({{"DateTimeStr", DateTimeExtensions::ToSerializedString(buy.DateTime)}});
}

Json WritePurchase(const PurchaseModel& purchase) {
    // The id is saved as the enum's number, so renumbering PurchaseId would give old records to
    // other purchases.
    return Json::Object({{"Id", static_cast<int>(purchase.Id)},
                         {"PurchaseCount", purchase.PurchaseCount},
                         {"_durationTo", DateTimeExtensions::ToSerializedString(purchase.DurationTo)},
                         {"_purchaseHistory", WriteRecords(purchase.PurchaseHistory, WriteCase)}});
}

}  // namespace

PurchaseModel PurchaseModelsContainer::GetModel(PurchaseId id) const {
    const auto found = std::ranges::find(Purchases, id, &PurchaseModel::Id);
    // A purchase without a record starts at count 0 with no history.
    return found == Purchases.end() ? PurchaseModel{.Id = id} : *found;
}

void PurchaseModelsContainer::Update(std::vector<PurchaseModel> purchases) {
    // The list is replaced whole, so a purchase left out loses its record.
    Purchases = std::move(purchases);
    DemandSaveImmediate();
}

Json PurchaseModelsContainer::Serialize() const {
    return Json::Object({{"Purchases", WriteRecords(Purchases, WritePurchase)}});
}

void PurchaseModelsContainer::Deserialize(const Json& json) {
    Purchases = ReadRecords(json, "Purchases", ReadPurchase);
}

}  // namespace model
