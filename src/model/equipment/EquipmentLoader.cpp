/*
 * Turns the JSON under config/equipment into shared resources. The order matters: rarities first,
 * then slots, then items, because an item points at its slot's type and at the rarity container.
 * An item's stats are read as two tables, one indexed by level and one by rarity, and both are
 * held against the player's own configuration. Description lines and perks are then added to the
 * rarity table as ordinary properties. The slot map lives only during the load; items copy their
 * prices and keep pointers into the resources.
 */
#include "model/equipment/EquipmentLoader.h"

#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "model/config/AssetNames.h"
#include "model/config/UpgradesFiller.h"
#include "model/entity/config/EntityLoader.h"
#include "model/entity/config/PropertyReader.h"

namespace model {

namespace {

// Rarity plays the part of a level in an item's Rarities stats, so this is their top index:
// Legendary is 4, which gives the indices 0 to 4.
constexpr int HighestRarity = static_cast<int>(RarityTypeId::Legendary);

/// What the items of one slot share.
struct Slot {
    const EquipmentTypeConfig* Type;
    int MaxLevel;
    std::vector<UpgradeConditionList> Prices;
};

RarityContainer ReadRarities(const Json& json) {
    RarityContainer container;
    for (const RarityTypeId id : EnumValues<RarityTypeId>()) {
        const std::string name = EnumName(id);
        const Json& rarity = json[name];
        rarity.AllowOnly({"Color"});
        container.Rarities.push_back({id, CheckedTerm(rarity, "Rarity_" + name), rarity.Get<Color>("Color"),
                                      CheckedSprite(rarity, "frames/" + name),
                                      CheckedSprite(rarity, "frames/Level" + name)});
    }
    return container;
}

// Turns amounts per resource into one price per step: element i collects the lines for going from
// level i to the next. A resource with fewer amounts than steps repeats its last one, so 5 and 8
// over four steps become 5, 8, 8, 8.
std::vector<UpgradeConditionList> ReadPrices(const Json& json, int maxLevel) {
    std::vector<UpgradeConditionList> prices(maxLevel);
    for (const Json& resource : json.Members()) {
        const auto amounts = ReadAmounts(resource, CountableItemFrom(resource, resource.Key()), {.Count = maxLevel});
        for (size_t level = 0; level < prices.size(); ++level) {
            const UpgradeCondition& line = amounts[std::min(level, amounts.size() - 1)];
            // A zero amount leaves the resource out of that step, so a price holds nothing but
            // lines to be paid.
            if (line.Amount > 0) prices[level].push_back(line);
        }
    }
    return prices;
}

Slot ReadSlot(const Json& json) {
    json.AllowOnly({"Icon", "EmptyIcon", "MaxLevel", "Prices"});
    const std::string icon = CheckedSprite(json, json.Get("Icon", "slots/" + json.Key()));
    const EquipmentTypeConfig type{EnumFrom<EquipmentType>(json, json.Key()), icon,
                                   CheckedSprite(json, json.Get("EmptyIcon", icon))};
    const int maxLevel = json.Get<int>("MaxLevel");
    // MaxLevelOf does not cover car skins, so they need just one level. Other slots must reach
    // what a Legendary item can, because the level stats are read up to the slot's MaxLevel.
    const int neededLevel = type.Id == EquipmentType::CarSkin ? 1 : MaxLevelOf(RarityTypeId::Legendary);
    json["MaxLevel"].Check(maxLevel >= neededLevel, fmt::format("must be at least {}", neededLevel));
    // The pointer must lead to the copy that Resources keeps, not to the local one, since items
    // hold it after this call and slots are compared by address.
    return {&Resources::Add(json.Key(), std::make_unique<EquipmentTypeConfig>(type)), maxLevel,
            ReadPrices(json["Prices"], maxLevel)};
}

void CheckFeedsPlayer(const Json& stats, const EntityConfig& item, const EntityConfig& player) {
    for (const Json& groupJson : stats.Members()) {
        const PropertyGroupConfig& group = item.GetGroupById(EnumFrom<PropertyGroupId>(groupJson, groupJson.Key()));
        groupJson.Check(player.HasGroup(group.Id), "the player has no such group");
        for (const auto& entry : group.Properties) {
            const PropertyBase& property = *entry;
            if (property.Id == PropertyId::NeedToApplyEquipmentGroup) continue;
            const PropertyBase* fed = player.FindProperty({group.Id, property.Id});
            // The null test has to come first, since typeid of a dereferenced null pointer throws
            // std::bad_typeid. Comparing the dynamic types refuses a property whose id matches but
            // whose value type differs.
            groupJson[EnumName(property.Id)].Check(fed && typeid(*fed) == typeid(property),
                                                   "the player has no such property of this type");
        }
    }
}

/// An item's stats are written as groups of bare properties.
EntityConfig ReadStats(const Json& stats, std::string name, int maxLevel, const EntityConfig& player) {
    // ReadEntityConfig gets its groups with a Properties member, so each bare group is wrapped:
    // the object under BaseValues becomes the Properties of a new BaseValues object.
    Json groups = Json::Object();
    for (const Json& group : stats.Members()) {
        EnumFrom<PropertyGroupId>(group, group.Key());
        groups.Set(group.Key(), Json::Object({{"Properties", group}}));
    }
    EntityConfig entity = ReadEntityConfig(Json::Object({{"MaxLevel", maxLevel}, {"Groups", groups}}), std::move(name));
    CheckFeedsPlayer(stats, entity, player);
    return entity;
}

template <class T>
std::unique_ptr<PropertyBase> MakeTable(PropertyId id, std::vector<T> table) {
    auto property = std::make_unique<PropertyGeneric<T>>();
    property->Id = id;
    property->Method = UpgradeMethod::Const;
    property->Upgrades = std::move(table);
    return property;
}

// Use the reference before another group is added, since growing the list may move its elements.
// Refusing a group that exists already keeps the ids unique for lookups.
PropertyGroupConfig& AddGroup(const Json& json, EntityConfig& rarities, PropertyGroupId id) {
    json.Check(!rarities.HasGroup(id), fmt::format("the item has the group {} already", EnumName(id)));
    return rarities.PropertyGroups.emplace_back(
        PropertyGroupConfig{.Id = id, .Name = rarities.Name + "_" + EnumName(id), .MaxLevel = HighestRarity});
}

/// Makes the item switch the player's group on from that rarity. Gives the group's own text, with its numbers.
EntityDescription AddPerk(const Json& json, EntityConfig& rarities, RarityTypeId from, const EntityConfig& player) {
    const auto id = json.As<PropertyGroupId>();
    const PropertyBase* text = player.FindProperty({id, PropertyId::DescriptionKey});
    json.Check(text && text->As<EntityDescription>() && player.FindProperty({id, PropertyId::ActiveByDefault}),
               "a perk is a group of the player with the properties ActiveByDefault and DescriptionKey");

    // The table ends with its first true entry: Rare is 2 and gives false, false, true. Epic and
    // Legendary get no entries of their own and depend on the last one.
    std::vector<bool> isUnlocked(static_cast<size_t>(from), false);
    isUnlocked.push_back(true);
    // The item may also change the perk's values from rarity to rarity.
    const auto tuned = std::ranges::find(rarities.PropertyGroups, id, &PropertyGroupConfig::Id);
    // ActiveByDefault can be there already from the item's Rarities section or from a perk of a
    // lower rarity, so one perk cannot be listed twice.
    json.Check(!rarities.FindProperty({id, PropertyId::ActiveByDefault}), "the item switches this group already");
    // A group that the Rarities section tunes is reused, because AddGroup would refuse a second
    // one with that id.
    auto& properties = (tuned != rarities.PropertyGroups.end() ? *tuned : AddGroup(json, rarities, id)).Properties;
    properties.push_back(MakeTable(PropertyId::NeedToApplyEquipmentGroup, isUnlocked));
    properties.push_back(MakeTable(PropertyId::ActiveByDefault, isUnlocked));

    EntityDescription description = text->As<EntityDescription>()->ForLevel(0);
    for (EntityDescriptionItem& item : description.DescriptionItems) {
        for (auto& parameter : item.Params) {
            // A parameter without a group means the perk's own. The id must be filled in before
            // the lookup below, which goes by group and property.
            if (parameter.GroupId == PropertyGroupId::None) parameter.GroupId = id;
            parameter.FixedText = player.FindProperty(parameter)->GetUpgradeStringByIndex(0);
        }
    }
    return description;
}

// Builds one description per rarity in enum order, so that the position in the table equals the
// rarity. A line is either an object that names a perk, whose text comes from the player's group,
// or a text of its own. The parameters of such a text are checked against the groups that the item
// has by then, including those that perks of lower rarities added.
void AddLines(const Json& json, EntityConfig& rarities, const EntityConfig& player) {
    std::vector<EntityDescription> lines;
    for (const RarityTypeId rarity : EnumValues<RarityTypeId>()) {
        const Json& line = json[EnumName(rarity)];
        if (line.IsObject()) {
            line.AllowOnly({"Perk"});
            lines.push_back(AddPerk(line["Perk"], rarities, rarity, player));
        } else {
            lines.push_back(line.As<EntityDescription>());
            CheckParameters(line, rarities, PropertyGroupId::Description, lines.back());
        }
    }
    auto& properties = AddGroup(json, rarities, PropertyGroupId::Description).Properties;
    // The text belongs to the item alone, so its group is marked as not to be applied to the
    // player.
    properties.push_back(MakeTable(PropertyId::NeedToApplyEquipmentGroup, std::vector{false}));
    properties.push_back(MakeTable(PropertyId::DescriptionKey, std::move(lines)));
}

EquipmentConfig ReadItem(const Json& json, const std::map<std::string, Slot>& slots, const RarityContainer& rarities,
                         const EntityConfig& player) {
    json.AllowOnly({"Type", "Icon", "Prices", "Levels", "Rarities", "Lines"});
    const auto found = slots.find(json.Get<std::string>("Type"));
    json["Type"].Check(found != slots.end(), "there is no such slot");
    const auto& [type, maxLevel, prices] = found->second;

    EquipmentConfig config{.Id = EnumFrom<EquipmentId>(json, json.Key()),
                           .Type = type,
                           .Levels = ReadStats(json["Levels"], json.Key() + "_Levels", maxLevel, player),
                           .Rarities = ReadStats(json["Rarities"], json.Key() + "_Rarities", HighestRarity, player),
                           .RarityContainer = &rarities,
                           .Icon = CheckedSprite(json, json.Get("Icon", "equipment/" + json.Key())),
                           .UpgradeConditions = json.Has("Prices") ? ReadPrices(json["Prices"], maxLevel) : prices};
    CheckedTerm(json, EquipmentNameTerm(config.Id));
    json["Levels"].Check(config.Levels.HasGroup(PropertyGroupId::BaseValues), "needs BaseValues, the main stat");
    // Has to follow ReadStats: perks look for groups that Rarities tunes, and the Description
    // group added here must not go through CheckFeedsPlayer.
    AddLines(json["Lines"], config.Rarities, player);
    return config;
}

}  // namespace

EquipmentConfigsContainer LoadEquipmentConfigs(const EntityConfig& player) {
    const auto& rarities = Resources::Add(
        "rarities", std::make_unique<RarityContainer>(ReadRarities(Json::LoadAsset("config/equipment/Rarities.json"))));
    const Json slotsFile = Json::LoadAsset("config/equipment/Slots.json");
    std::map<std::string, Slot> slots;
    for (const Json& slot : slotsFile.Members()) slots.emplace(slot.Key(), ReadSlot(slot));

    EquipmentConfigsContainer container;
    for (const std::string& name : ListAssets("config/equipment/items", ".json")) {
        const Json file = Json::LoadAsset(fmt::format("config/equipment/items/{}.json", name));
        for (const Json& item : file.Members()) {
            item.Check(!Resources::Find<EquipmentConfig>(item.Key()), "another file has this item too");
            container.EquipmentsConfigs.push_back(&Resources::Add(
                item.Key(), std::make_unique<EquipmentConfig>(ReadItem(item, slots, rarities, player))));
        }
    }
    // EquipmentService creates these kinds for a player who lacks them, and CreateNewEquipment
    // throws for an unknown kind, so a gap is caught here at load time.
    for (const EquipmentId id : DefaultEquipment) {
        if (Resources::Find<EquipmentConfig>(EnumName(id))) continue;
        throw JsonError(fmt::format("assets/config/equipment/items: {} is missing; every player has it", EnumName(id)));
    }
    return container;
}

// Finds only what LoadEquipmentConfigs has added before. The pointer leads to the shared resource
// and passes no ownership.
void ReadJson(const Json& json, const EquipmentConfig*& config) {
    config = Resources::Find<EquipmentConfig>(json.AsString());
    json.Check(config, fmt::format("there is no equipment named '{}'", json.AsString()));
}

}  // namespace model
