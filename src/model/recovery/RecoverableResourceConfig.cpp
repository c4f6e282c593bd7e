/*
 * Reads the refilling items from JSON, where each member's key names the item, and finds one by
 * its id.
 */
#include "model/recovery/RecoverableResourceConfig.h"

#include "engine/data/Json.h"

namespace model {

const RecoverableResourceConfig& RecoverableResourcesContainer::operator[](CountableItemId id) const {
    // A linear search; if an item were listed twice, the first entry would hold.
    for (const RecoverableResourceConfig& resource : AllRecoverableResources) {
        if (resource.CountableItemConfig->Id == id) return resource;
    }
    throw std::out_of_range(EnumName(id) + " does not recover");
}

void ReadJson(const Json& json, RecoverableResourcesContainer& container) {
    for (const Json& item : json.Members()) {
        item.AllowOnly({"RecoverAmount", "RecoverTime", "RecoverLimitAmount"});
        // RecoverableResourcesController divides by RecoverTime, so a zero must not get past this
        // point.
        for (const Json& number : item.Members()) number.Check(number.AsNumber() > 0, "must be positive");
        container.AllRecoverableResources.push_back({&CountableItemFrom(item, item.Key()),
                                                     item.Get<float>("RecoverAmount"), item.Get<float>("RecoverTime"),
                                                     item.Get<float>("RecoverLimitAmount")});
    }
}

}  // namespace model
