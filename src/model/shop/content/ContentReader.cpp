/*
 * Builds content generators from JSON. ReadContentGenerator picks the kind by the shape of the
 * value, and ReadItem picks an item's reader by the member it finds. Counts and ranges pass
 * through ReadCount and ReadRange, which refuse negatives and turn the file's inclusive range into
 * one whose upper end is excluded. The items rely on checks made here, such as a pool large enough
 * for its Picks, and do not repeat them when they draw.
 */
#include "model/shop/content/ContentReader.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "model/equipment/EquipmentLoader.h"

namespace model {

namespace {

int ReadCount(const Json& json) {
    const int count = json.As<int>();
    json.Check(count >= 0, "must not be negative");
    return count;
}

/// The upper end is excluded.
using CountRange = std::pair<int, int>;

/// A number or `[least, most]`; 1 when the member is absent.
CountRange ReadRange(const Json& owner, std::string_view key) {
    const Json* json = owner.Find(key);
    if (!json) return {1, 2};
    // A plain number becomes a range of one value: 3 gives {3, 4}.
    if (!json->IsArray()) return {ReadCount(*json), ReadCount(*json) + 1};
    const int least = ReadCount((*json)[0]);
    const int most = ReadCount((*json)[1]);
    json->Check(json->Items().size() == 2 && least <= most, "expected [least, most]");
    // [2, 5] gives {2, 6}, so that 5 can still be drawn.
    return {least, most + 1};
}

CountRange ReadPicks(const Json& owner, size_t poolSize) {
    const CountRange picks = ReadRange(owner, "Picks");
    // Takes off the excluded end before comparing: Picks [1, 3] needs a pool of at least 3. Absent
    // Picks mean 1, so an empty pool is refused then too. The items draw without putting back, so
    // more picks would run the pool dry.
    owner.Check(std::cmp_less_equal(picks.second - 1, poolSize), "asks for more Picks than there is to pick from");
    return picks;
}

/// `{"Money": 100, "Gems": 5}`.
std::vector<StaticResources> ReadLines(const Json& json) {
    std::vector<StaticResources> lines;
    for (const Json& line : json.Members()) lines.push_back({&CountableItemFrom(line, line.Key()), ReadCount(line)});
    // ResourceProbForKills picks from these lines at random and needs one to pick.
    json.Check(!lines.empty(), "needs at least one resource");
    return lines;
}

/// A list of kinds, or "Any" for all but the car skins.
std::vector<const EquipmentConfig*> ReadEquipmentPool(const Json& json) {
    if (json != "Any") return json.As<std::vector<const EquipmentConfig*>>();
    auto pool = Resources::All<const EquipmentConfig>();
    // Only "Any" leaves the skins out; a written list may name them.
    std::erase_if(pool, [](const EquipmentConfig* config) { return config->Type->Id == EquipmentType::CarSkin; });
    return pool;
}

// Makes an item with the view named in the JSON, or else the default of its View. The result is
// still mutable, so that the reader can fill it before it becomes a GenItemPtr, which is const.
template <std::derived_from<GenItemBase> Item, class View>
std::shared_ptr<Item> NewItem(const Json& json) {
    auto item = std::make_shared<Item>();
    item->UiViewTemplate = json.Get("View", Template(View::DefaultTemplate));
    return item;
}

GenItemPtr ReadResource(const Json& json) {
    // Probability is let through because ReadProbabilistic reads it from the same object.
    json.AllowOnly({"Resource", "Amount", "View", "Probability"});
    auto item = NewItem<ResourceStatic, IRewardCountableView>(json);
    item->Line = {json.Get<const CountableItemConfig*>("Resource"), ReadCount(json["Amount"])};
    return item;
}

GenItemPtr ReadResources(const Json& json) {
    json.AllowOnly({"Resources", "View", "Probability"});
    auto item = NewItem<ResourceStaticList, IRewardCountableView>(json);
    item->Lines = ReadLines(json["Resources"]);
    return item;
}

GenItemPtr ReadRandomResources(const Json& json) {
    json.AllowOnly({"RandomResources", "Picks", "Amount", "View", "Probability"});
    auto item = NewItem<ResourceProb, IRewardCountableView>(json);
    item->ResourcesForSampling = json.Get<std::vector<const CountableItemConfig*>>("RandomResources");
    std::tie(item->SamplingAmountMin, item->SamplingAmountMax) = ReadPicks(json, item->ResourcesForSampling.size());
    std::tie(item->EachAmountMin, item->EachAmountMax) = ReadRange(json, "Amount");
    return item;
}

GenItemPtr ReadEquipment(const Json& json) {
    json.AllowOnly({"Equipment", "Rarity", "Level", "Amount", "View", "Probability"});
    auto item = NewItem<EquipmentStatic, IRewardEquipmentView>(json);
    item->Config = json.Get<const EquipmentConfig*>("Equipment");
    item->Rarity = json.Get("Rarity", RarityTypeId::Common);
    item->Level = json.Get("Level", 0);
    // The highest level depends on the rarity, so Config and Rarity are set before this.
    json.Check(item->Level >= 0 && item->Level <= item->Config->MaxLevelAt(item->Rarity),
               "an item of this Rarity has no such Level");
    // Optional here, unlike for a Resource; without it the item's default of 1 stays.
    if (json.Has("Amount")) item->Amount = ReadCount(json["Amount"]);
    return item;
}

GenItemPtr ReadRandomEquipment(const Json& json) {
    json.AllowOnly({"RandomEquipment", "Picks", "Amount", "Rarities", "View", "Probability"});
    auto item = NewItem<EquipmentProb, IRewardEquipmentView>(json);
    item->EquipForSampling = ReadEquipmentPool(json["RandomEquipment"]);
    std::tie(item->SamplingAmountMin, item->SamplingAmountMax) = ReadPicks(json, item->EquipForSampling.size());
    std::tie(item->EachAmountMin, item->EachAmountMax) = ReadRange(json, "Amount");
    // Without Rarities the list stays empty, and EquipmentProb gives Common. Otherwise the weights
    // are relative: 3 and 1 give chances of 3 in 4 and 1 in 4.
    if (const Json* rarities = json.Find("Rarities")) {
        for (const Json& weight : rarities->Members()) {
            item->Rarities.push_back({EnumFrom<RarityTypeId>(weight, weight.Key()), weight.As<uint32_t>()});
        }
    }
    return item;
}

GenItemPtr ReadItem(const Json& json) {
    // The first member found decides, and that reader's AllowOnly then refuses the members of
    // another kind.
    if (json.Has("Resource")) return ReadResource(json);
    if (json.Has("Resources")) return ReadResources(json);
    if (json.Has("RandomResources")) return ReadRandomResources(json);
    if (json.Has("Equipment")) return ReadEquipment(json);
    if (json.Has("RandomEquipment")) return ReadRandomEquipment(json);
    json.Fail("needs one of Resource, Resources, RandomResources, Equipment and RandomEquipment");
}

StaticGenerator ReadStatic(const Json& json) {
    StaticGenerator generator;
    for (const Json& item : json.Items()) generator.Items.push_back(ReadItem(item));
    return generator;
}

ProbabilisticGenerator ReadProbabilistic(const Json& json) {
    ProbabilisticGenerator generator;
    for (const Json& item : json["ProbableItems"].Items()) {
        generator.ProbableItems.push_back({ReadItem(item), item.Get<uint32_t>("Probability")});
    }
    // Comes after the loop, because the items just read are the pool to check against.
    std::tie(generator.ItemsAmountFrom, generator.ItemsAmountTo) = ReadPicks(json, generator.ProbableItems.size());
    return generator;
}

std::shared_ptr<ContentGeneratorBase> ReadLevelReward(const Json& json) {
    json.AllowOnly({"RewardForKills", "StaticItems", "ProbableItems", "Picks", "View"});
    auto generator = std::make_shared<LevelRewardContentGenerator>();
    generator->RewardForKills.UiViewTemplate = json.Get("View", Template(IRewardCountableView::DefaultTemplate));
    for (const Json& reward : json["RewardForKills"].Items()) {
        reward.AllowOnly({"KillForResource", "Picks", "Resources"});
        // Not ReadPicks: a line can be drawn twice, so the pool's size sets no bound.
        const auto [least, end] = ReadRange(reward, "Picks");
        // The end goes back to an included one, as ResourceProbForKills adds 1 itself: Picks [1,
        // 2] is read as {1, 3} and stored as 1 and 2.
        generator->RewardForKills.Rewards.push_back(
            {ReadCount(reward["KillForResource"]), least, end - 1, ReadLines(reward["Resources"])});
    }
    if (json.Has("StaticItems")) generator->StaticItems = ReadStatic(json["StaticItems"]);
    // Takes the whole object, where Picks stands beside ProbableItems.
    if (json.Has("ProbableItems")) generator->ProbableItems = ReadProbabilistic(json);
    return generator;
}

}  // namespace

std::shared_ptr<ContentGeneratorBase> ReadContentGenerator(const Json& json) {
    if (json.IsArray()) return std::make_shared<StaticGenerator>(ReadStatic(json));
    if (json.Has("RewardForKills")) return ReadLevelReward(json);
    // Checked here and not in ReadProbabilistic, which also serves level rewards, whose object has
    // more members.
    json.AllowOnly({"ProbableItems", "Picks"});
    return std::make_shared<ProbabilisticGenerator>(ReadProbabilistic(json));
}

}  // namespace model
