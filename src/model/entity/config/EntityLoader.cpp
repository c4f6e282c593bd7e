/*
 * Turns the JSON files of the entity folder into EntityConfig objects and registers each under its
 * path without the extension. LoadSources gathers the files and joins those that share one entity,
 * WithInherited lays an entity over the one it extends, and ReadEntityConfig builds groups and
 * properties from the result. References between groups are checked only once all groups of an
 * entity are read, so a group may name one that stands later. Bad content is reported through
 * Check on the JSON value closest to the fault.
 */
#include "model/entity/config/EntityLoader.h"

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "model/config/AssetNames.h"
#include "model/config/UpgradesFiller.h"
#include "model/entity/config/PropertyReader.h"

namespace model {

namespace {

constexpr std::string_view Folder = "config/entities";
/// A folder that holds a file of this name is one entity, to which its other files add groups.
constexpr std::string_view FolderHead = "/Entity";

// The group in DependedFrom cannot be looked up yet, because the entity's groups are still being
// read; CheckReferences does that later.
ActivationDependency ReadDependency(const Json& json) {
    json.AllowOnly({"DependedFrom", "NeedMaxLvl", "SpecificLvl", "DeactivateAfterCompletion"});
    return {json.Get<PropertyGroupId>("DependedFrom"), json.Get("NeedMaxLvl", false), json.Get("SpecificLvl", 0),
            json.Get("DeactivateAfterCompletion", false)};
}

/// An ability shows its card's picture in the list of taken abilities unless it has a smaller one.
void AddMiniIcon(PropertyGroupConfig& group) {
    if (group.AbilityType == AbilityType::None || group.HasProperty(PropertyId::MiniIcon)) return;
    // Method stays None, so the base value alone gives the picture at any level.
    auto icon = std::make_unique<PropertySprite>();
    icon->Id = PropertyId::MiniIcon;
    icon->BaseValue = group.Icon;
    group.Properties.push_back(std::move(icon));
}

PropertyGroupConfig ReadGroup(const Json& json, const EntityConfig& entity) {
    json.AllowOnly({"Icon", "MaxLevel", "NameKey", "ActiveByDefault", "InitialLevel", "AbilityType", "IsEvolution",
                    "DisableUpgrades", "ActivationDependencies", "Properties"});
    const auto id = ParseEnum<PropertyGroupId>(json.Key());
    json.Check(id.has_value(),
               fmt::format("'{}' is not a PropertyGroupId (src/model/entity/PropertyIds.h)", json.Key()));
    PropertyGroupConfig group;
    group.Id = *id;
    // Group "X" of the entity "enemies/Shambler" becomes "enemies/Shambler_X".
    group.Name = entity.Name + "_" + json.Key();
    group.Icon = json.Get("Icon", "abilities/" + json.Key());
    // The group's own MaxLevel wins over the entity's, and it is also the one that sizes the
    // tables of the properties read below.
    group.MaxLevel = json.Get("MaxLevel", entity.MaxLevel);
    group.NameKey = json.Get("NameKey", "Ability_" + json.Key());
    group.ActiveByDefault = json.Get("ActiveByDefault", false);
    group.InitialLevel = json.Get("InitialLevel", 0);
    group.AbilityType = json.Get("AbilityType", AbilityType::None);
    group.IsEvolution = json.Get("IsEvolution", false);
    group.DisableUpgrades = json.Get("DisableUpgrades", false);
    json.Check(group.MaxLevel >= 0, "MaxLevel must not be negative");
    // Only abilities have their picture and name checked. Other groups may keep the defaults made
    // from their key, even if these lead to nothing.
    if (group.AbilityType != AbilityType::None) {
        CheckedSprite(json, group.Icon);
        CheckedTerm(json, group.NameKey);
    }
    if (const Json* dependencies = json.Find("ActivationDependencies")) {
        for (const Json& item : dependencies->Items()) group.ActivationDependencies.push_back(ReadDependency(item));
    }
    for (const Json& item : json["Properties"].Members())
        group.Properties.push_back(ReadProperty(item, group.MaxLevel));
    // Weapons read it as a whole number, which a float property would give as 0.
    if (const PropertyBase* amount = group.FindProperty(PropertyId::MaxAmount)) {
        json["Properties"]["MaxAmount"].Check(group.AbilityType != AbilityType::Active || amount->As<int>(),
                                              R"(a weapon's MaxAmount needs "Type": "Int")");
    }
    // Has to follow the reading of the properties, or a MiniIcon given in the file would not be
    // seen and a second one would be added.
    AddMiniIcon(group);
    return group;
}

std::string TextOf(PropertyAddress address) {
    return EnumName(address.GroupId) + "." + EnumName(address.PropertyId);
}

/// `path` holds the properties whose multipliers led here.
void CheckMultipliers(const Json& json, const EntityConfig& entity, const PropertyBase& property,
                      std::vector<const PropertyBase*> path = {}) {
    // The path is passed by value, so each branch has its own. If A is scaled by B and C, and both
    // by D, then D is met twice but never on its own path, which is allowed. If D were scaled by
    // A, the path A, B, D would meet A again and fail.
    json.Check(std::ranges::find(path, &property) == path.end(), "its multipliers run in a circle");
    path.push_back(&property);
    for (const PropertyAddress address : property.Multipliers) {
        const PropertyBase* source = entity.FindProperty(address);
        // Covers a missing property as well as one of another type, and must come before the
        // recursion, which dereferences `source`.
        json.Check(source && source->As<float>(), "the entity has no float property " + TextOf(address));
        CheckMultipliers(json, entity, *source, path);
    }
}

// Needs the finished entity, so it runs in a second pass after ReadGroup has handled all groups.
void CheckReferences(const Json& json, const EntityConfig& entity, const PropertyGroupConfig& group) {
    for (const ActivationDependency& dependency : group.ActivationDependencies) {
        json["ActivationDependencies"].Check(entity.HasGroup(dependency.DependedFrom),
                                             "the entity has no group " + EnumName(dependency.DependedFrom));
    }
    // Walks the JSON rather than group.Properties, so that a message points at the member at
    // fault. The MiniIcon that AddMiniIcon supplies has no JSON and needs no check.
    for (const Json& item : json["Properties"].Members()) {
        // The dereference relies on ReadGroup having added a property for each of these members.
        const PropertyBase& property = *group.FindProperty(EnumFrom<PropertyId>(item, item.Key()));
        CheckMultipliers(item, entity, property);
        // A description fills either BaseValue or the table, and the other one has no sentences,
        // so checking both covers both forms.
        if (const auto* texts = property.As<EntityDescription>()) {
            CheckParameters(item, entity, group.Id, texts->BaseValue);
            for (const EntityDescription& text : texts->Upgrades) CheckParameters(item, entity, group.Id, text);
        }
    }
}

// An array lists the conditions of the levels one by one. An object names one resource and
// describes its amounts, by default for levels 0 to `maxLevel`: a highest level of 4 asks for 5
// entries.
std::vector<UpgradeCondition> ReadUpgradeConditions(const Json& json, int maxLevel) {
    if (json.IsArray()) return json.As<std::vector<UpgradeCondition>>();
    json.AllowOnly({"Resource", "Amount", "Count", "Digits"});
    return ReadAmounts(json["Amount"], *json.Get<const CountableItemConfig*>("Resource"),
                       TableShape{.Count = maxLevel + 1}.OverriddenBy(json));
}

/// `changes` laid over `base`, member by member for `depth` more levels of nesting.
Json Overlay(Json base, const Json& changes, int depth) {
    // With {"A": {"x": 1, "y": 2}} as the base and {"A": {"x": 3}} as the changes, depth 1 gives
    // {"A": {"x": 3, "y": 2}} and depth 0 gives {"A": {"x": 3}}. Keys found only in the base stay,
    // so changes can replace a member but not remove it.
    for (const Json& change : changes.Members()) {
        const Json* old = base.Find(change.Key());
        const bool isMerged = depth > 0 && old && old->IsObject() && change.IsObject();
        base.Set(change.Key(), isMerged ? Overlay(*old, change, depth - 1) : change);
    }
    return base;
}

using Sources = std::map<std::string, Json>;

void AddGroups(Json& entity, const Json& file) {
    file.AllowOnly({"Groups"});
    Json groups = entity.Has("Groups") ? entity["Groups"] : Json::Object();
    for (const Json& group : file["Groups"].Members()) {
        // Groups of the head file count too. A group cannot be split between files, unlike between
        // an entity and its parent.
        group.Check(!groups.Has(group.Key()), "another file of this entity has this group too");
        groups.Set(group.Key(), group);
    }
    entity.Set("Groups", std::move(groups));
}

Sources LoadSources() {
    const auto load = [](const std::string& name) { return Json::LoadAsset(fmt::format("{}/{}.json", Folder, name)); };
    const std::vector<std::string> names = ListAssets(Folder, ".json");
    Sources folders;
    // The heads are found in a pass of their own, so the second pass can assign the other files
    // whatever order the names come in.
    for (const std::string& name : names) {
        if (name.ends_with(FolderHead)) folders[name.substr(0, name.rfind('/'))] = load(name);
    }
    Sources sources;
    for (const std::string& name : names) {
        // The added slash keeps "enemies/ShamblerBig" from being taken for a file of the folder
        // "enemies/Shambler".
        const auto owner =
            std::ranges::find_if(folders, [&](auto& entry) { return name.starts_with(entry.first + "/"); });
        if (owner == folders.end()) {
            sources[name] = load(name);
        } else if (!name.ends_with(FolderHead)) {
            AddGroups(owner->second, load(name));
        }
    }
    // An entry already in `sources` is kept, so a single file wins over a folder of the same name.
    sources.merge(folders);
    return sources;
}

Json WithInherited(const Json& json, const Sources& sources, size_t generation = 0) {
    const Json* parentName = json.Find("Extends");
    if (!parentName) return json;
    const auto parent = sources.find(parentName->AsString());
    parentName->Check(parent != sources.end(), "there is no entity of that name");
    // Without a circle a chain meets each entity at most once, so `generation` stays below the
    // number of sources. If the only two entities extend each other, the third step has generation
    // 2 and fails.
    parentName->Check(generation < sources.size(), "entities extend each other in a circle");
    // "Groups", one group and its "Properties" are merged; a property is replaced whole.
    constexpr int DepthOfProperties = 3;
    // The parent is resolved first, up to the oldest ancestor. Depth is 3 at "Groups", 2 at a
    // group, 1 at "Properties" and 0 at a property, where merging stops; otherwise a "Value" laid
    // over a "Percent" would leave both, which ReadSource rejects. An object under
    // "UpgradeConditions" is merged as well.
    return Overlay(WithInherited(parent->second, sources, generation + 1), json, DepthOfProperties);
}

}  // namespace

EntityConfig ReadEntityConfig(const Json& json, std::string name) {
    // "Extends" has done its work by now but is still a member of the merged JSON, so it must be
    // allowed.
    json.AllowOnly({"Extends", "UpgradesType", "MaxLevel", "UpgradeConditions", "Groups"});
    // Name and MaxLevel are set before any group is read, since ReadGroup derives names and
    // default levels from them.
    EntityConfig entity{.Name = std::move(name), .MaxLevel = json.Get("MaxLevel", 0)};
    json.Check(entity.MaxLevel >= 0, "MaxLevel must not be negative");
    entity.UpgradesType = json.Get("UpgradesType", UpgradeType::Entity);
    if (const Json* conditions = json.Find("UpgradeConditions")) {
        // The presence of the key decides this, even if its list is empty.
        entity.IsUpgradeableEntity = true;
        entity.UpgradeConditions = ReadUpgradeConditions(*conditions, entity.MaxLevel);
    }
    const std::vector<Json>& groups = json["Groups"].Members();
    for (const Json& group : groups) entity.PropertyGroups.push_back(ReadGroup(group, entity));
    // The index pairs each JSON group with its config, because both lists are in the same order.
    for (size_t i = 0; i < groups.size(); ++i) CheckReferences(groups[i], entity, entity.PropertyGroups[i]);
    return entity;
}

void CheckParameters(const Json& json, const EntityConfig& entity, PropertyGroupId describedGroup,
                     const EntityDescription& description) {
    for (const EntityDescriptionItem& item : description.DescriptionItems) {
        for (PropertyAddress address : item.Params) {
            // Changes only the loop's copy; the stored description keeps None for "the group that
            // is described".
            if (address.GroupId == PropertyGroupId::None) address.GroupId = describedGroup;
            json.Check(entity.FindProperty(address), "the entity has no property " + TextOf(address));
        }
    }
}

void LoadEntityConfigs() {
    const Sources sources = LoadSources();
    for (const auto& [name, json] : sources) {
        // Inheritance starts from the unmerged sources each time, so the order in which entities
        // are built does not affect it.
        Resources::Add(name, std::make_unique<EntityConfig>(ReadEntityConfig(WithInherited(json, sources), name)));
    }
}

void ReadJson(const Json& json, const EntityConfig*& config) {
    // Finds only what has been added so far, so entities must be loaded before JSON that names
    // them is read.
    config = Resources::Find<EntityConfig>(json.AsString());
    json.Check(config, fmt::format("there is no entity named '{}'", json.AsString()));
}

}  // namespace model
