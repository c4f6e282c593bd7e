/*
 * Loads the countable items and resolves references to them from other configuration.
 * LoadCountableItems stores each item in the resources under its name, and the other functions
 * find it there, so it has to run before any JSON that names an item is read. What they hand out
 * are references and pointers to the stored objects, not copies.
 */
#include "model/counters/CountableItemConfig.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "model/config/AssetNames.h"

namespace model {

const CountableItemConfig& CountableItemConfig::Of(CountableItemId id) {
    return Resources::Get<CountableItemConfig>(EnumName(id));
}

const CountableItemConfig& CountableItemFrom(const Json& json, const std::string& name) {
    if (const auto* item = Resources::Find<CountableItemConfig>(name)) return *item;
    // Nothing is returned after this, so the function relies on Fail not returning.
    json.Fail(fmt::format("there is no countable item named '{}'", name));
}

void ReadJson(const Json& json, const CountableItemConfig*& item) {
    item = &CountableItemFrom(json, json.AsString());
}

void ReadJson(const Json& json, UpgradeCondition& condition) {
    json.AllowOnly({"Resource", "Amount"});
    condition = {json.Get<const CountableItemConfig*>("Resource"), json.Get<float>("Amount")};
    // The check is made on the member, so the blame falls on the amount and not on the whole
    // condition.
    json["Amount"].Check(condition.Amount >= 0, "must not be negative");
}

CountableItemsContainer LoadCountableItems(const Json& json) {
    CountableItemsContainer container;
    for (const Json& item : json.Members()) {
        item.AllowOnly({"NameKey", "Icon", "RoundInput", "IsResultingItem"});
        const std::string& name = item.Key();
        // The name supplies the defaults: "Money" without further members gets the text
        // "Item_Money" and the sprite "items/Money". Defaults are checked like written values, so
        // both must exist.
        CountableItemConfig config{.Id = EnumFrom<CountableItemId>(item, name),
                                   .NameKey = CheckedTerm(item, item.Get("NameKey", "Item_" + name)),
                                   .Icon = CheckedSprite(item, item.Get("Icon", "items/" + name)),
                                   .RoundInput = item.Get("RoundInput", RoundType::None),
                                   .IsResultingItem = item.Get("IsResultingItem", false)};
        item.Check(config.Id != CountableItemId::None, "None is not an item");
        // The container points to the stored copy, because the local config ends with this pass of
        // the loop.
        container.CountableItems.push_back(&Resources::Add(name, std::make_unique<CountableItemConfig>(config)));
    }
    // The opposite check: the loop above refuses unknown names, this one finds counted items that
    // were left out. RealMoney and Ad may be absent.
    for (const CountableItemId id : EnumValues<CountableItemId>()) {
        const bool isCounted =
            id != CountableItemId::None && id != CountableItemId::RealMoney && id != CountableItemId::Ad;
        json.Check(!isCounted || json.Has(EnumName(id)),
                   fmt::format("{} is missing; the game counts it", EnumName(id)));
    }
    return container;
}

}  // namespace model
