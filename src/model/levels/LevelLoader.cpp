/*
 * Builds every level's config from JSON and adds it to the resources, then adds the catalogue that
 * puts chosen levels in order. Each level file is read together with the plan of the same name,
 * and members it leaves out come from a block shared by all levels. Data flows one way: pick-ups
 * first, then a level's plan, then the quests that refer to that plan. The catalogue comes last,
 * because it finds its levels among the resources already added.
 */
#include "model/levels/LevelLoader.h"

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "model/config/AssetNames.h"
#include "model/entity/config/EntityLoader.h"
#include "model/levels/LevelConfig.h"
#include "model/shop/content/ContentReader.h"

namespace model {

namespace {

/// A level's own members, and behind them those that all levels share.
class LevelSource {
public:
    // Keeps references only, so both JSON values have to outlive this object.
    LevelSource(const Json& level, const Json& shared) : _level(level), _shared(shared) {}

    bool Has(std::string_view key) const { return _level.Has(key) || _shared.Has(key); }
    const Json& operator[](std::string_view key) const {
        // The level's own member wins. Members are replaced whole and not merged: a level that
        // writes its own FallbackCards has to give both cards, even if it changes just one. A key
        // that neither side has is looked up in the level, not in the shared block.
        return _level.Has(key) || !_shared.Has(key) ? _level[key] : _shared[key];
    }

private:
    const Json& _level;
    const Json& _shared;
};

// The one list serves the level files and the shared block alike, so a member may stand in either.
// A newly added member has to be listed here too.
void CheckMembers(const Json& level) {
    level.AllowOnly({"SceneId", "InitialControlled", "InRaceHud", "NeedToCreateEnemiesOnScene", "FallbackCards",
                     "Location", "AreQuestsOnLevel", "Quests", "InteractiveObjects", "Rewards", "RevivePrice",
                     "StartPrice", "IslandSprite", "BackgroundSprite"});
}

// The UpgradeCondition supplies only the resource. The amount is read as an int, the type in which
// LevelConfig keeps its prices.
std::pair<const CountableItemConfig*, int> ReadPrice(const Json& json) {
    return {json.As<UpgradeCondition>().Resource, json.Get<int>("Amount")};
}

std::string ReadSprite(const Json& json) {
    return CheckedSprite(json, json.AsString());
}

std::string ReadTerm(const Json& json) {
    return CheckedTerm(json, json.AsString());
}

AssociatedGroupColor ReadCardColor(const Json& json) {
    const auto color = json.As<AssociatedGroupColor>();
    // Gray is a member of the enum, so parsing alone would let it through.
    json.Check(color != AssociatedGroupColor::Gray, "there are no grey cards");
    return color;
}

InRaceRewardHandlerConfig ReadFallbackCards(const Json& json) {
    const Json& money = json["Money"];
    const Json& repair = json["RecoverHealth"];
    return {
        .MoneySource = {.Color = ReadCardColor(money["Color"]),
                        .Countable = money.Get<const CountableItemConfig*>("Resource"),
                        .Amount = money.Get<float>("Amount")},
        .RecoverHealthSource = {.Color = ReadCardColor(repair["Color"]),
                                .Icon = ReadSprite(repair["Icon"]),
                                .HeaderKey = ReadTerm(repair["HeaderKey"]),
                                .DescriptionKey = ReadTerm(repair["DescriptionKey"])},
    };
}

/// A boss's entity and its arena's template have the same name.
bool HasBoss(const GamePlanConfig& plan, const EntityConfig& boss) {
    // The cast yields null for parts that are not boss fights, and these are passed over. A plan
    // without boss parts therefore has no boss.
    return std::ranges::any_of(plan.Parts, [&boss](const auto& part) {
        const auto* fight = dynamic_cast<const PlanBossPartConfig*>(part.get());
        return fight && fight->Boss.Name() == boss.Name;
    });
}

// Needs the finished plan, both for the default enemies and for checking the boss.
QuestConfig ReadQuest(const Json& json, const GamePlanConfig& plan) {
    json.AllowOnly({"ExecutionOrder", "Type", "Text", "Amount", "Enemies", "Reward", "Icon"});
    // Without Enemies the quest covers the enemies that the plan's waves bring; boss parts add
    // nothing to that default.
    QuestConfig quest{
        .ExecutionOrder = json.Get<int>("ExecutionOrder"),
        .Type = json.Get<QuestType>("Type"),
        .QuestTranslationKey = json.Get<QuestTranslationKey>("Text"),
        .Amount = json.Get<float>("Amount"),
        .AvailableEnemies = json.Get("Enemies", plan.WaveEnemies()),
        .Reward = json.Get<std::vector<UpgradeCondition>>("Reward"),
        .Icon = ReadSprite(json["Icon"]),
    };
    json["Type"].Check(quest.Type != QuestType::None, "a quest needs a type");
    // The enum member's name is itself the translation term, so each text has to exist under
    // exactly that name.
    CheckedTerm(json["Text"], EnumName(quest.QuestTranslationKey));
    if (quest.Type == QuestType::KillBoss) {
        // The default list comes from the waves and would not single out a boss, so this type of
        // quest has to write Enemies out. Each enemy named there must then match a boss part of
        // the plan.
        json.Check(json.Has("Enemies"), "a boss quest names its boss in Enemies");
        for (const EntityConfig* boss : quest.AvailableEnemies)
            json["Enemies"].Check(HasBoss(plan, *boss), fmt::format("the level's plan has no boss '{}'", boss->Name));
    }
    return quest;
}

LevelQuestsConfig ReadQuests(const Json& json, const GamePlanConfig& plan) {
    LevelQuestsConfig quests;
    std::set<int> orders;
    for (const Json& quest : json.Items()) {
        const int order = quests.AllQuestsConfigs.emplace_back(ReadQuest(quest, plan)).ExecutionOrder;
        // The insertion reports false for a number already present: orders 1, 2, 1 fail at the
        // third quest. Gaps are accepted, and the quests stay in file order whatever their numbers
        // are.
        quest["ExecutionOrder"].Check(orders.insert(order).second, "another quest of the level has it too");
    }
    return quests;
}

// The name ties everything together: "Desert" reads config/levels/Desert.json and
// config/plans/Desert.json, becomes LevelId::Desert and needs the term "Location_Desert". Renaming
// a level means changing all of these at once.
std::unique_ptr<LevelConfig> ReadLevel(const std::string& name, const Json& shared) {
    const Json file = Json::LoadAsset("config/levels/" + name + ".json");
    CheckMembers(file);
    const LevelSource json(file, shared);

    const auto id = ParseEnum<LevelId>(name);
    file.Check(id.has_value(), fmt::format("'{}' is not a LevelId (src/model/levels/LevelId.h)", name));

    auto level = std::make_unique<LevelConfig>();
    level->Id = *id;
    level->SceneId = json["SceneId"].As<SceneId>();
    level->LevelNameKey = name;
    CheckedTerm(file, "Location_" + name);
    level->InitialControlled = json["InitialControlled"].As<Template>();
    level->InRaceHud = json["InRaceHud"].As<Template>();
    level->NeedToCreateEnemiesOnScene = json["NeedToCreateEnemiesOnScene"].AsBool();
    level->RewardHandlerConfig = ReadFallbackCards(json["FallbackCards"]);
    // Has to be filled before the quests below, which take their default enemies and their bosses
    // from it.
    level->GamePlan = Json::LoadAsset("config/plans/" + name + ".json").As<GamePlanConfig>();
    level->Location = json["Location"].As<Template>();
    level->AreQuestsOnLevel = json["AreQuestsOnLevel"].AsBool();
    level->Quests = ReadQuests(json["Quests"], level->GamePlan);
    level->InteractiveObjects = json["InteractiveObjects"].As<InteractiveObjectSpawnerConfig>();
    level->Rewards = ReadContentGenerator(json["Rewards"]);
    // The type is tested first, so that the member is looked for only in an object.
    json["Rewards"].Check(json["Rewards"].IsObject() && json["Rewards"].Has("RewardForKills"), "needs RewardForKills");
    std::tie(level->ResourceForRevive, level->ResourceForReviveAmount) = ReadPrice(json["RevivePrice"]);
    std::tie(level->NecessaryResourceToStart, level->ResourceAmount) = ReadPrice(json["StartPrice"]);
    level->IslandSprite = ReadSprite(json["IslandSprite"]);
    level->BackgroundSprite = ReadSprite(json["BackgroundSprite"]);
    return level;
}

// Stores pointers to levels that the resources own. The order of the names in the JSON becomes the
// menu's order.
std::unique_ptr<LevelConfigContainer> ReadCatalogue(const Json& json) {
    auto catalogue = std::make_unique<LevelConfigContainer>();
    auto& levels = catalogue->Levels;
    for (const Json& name : json.Items()) {
        const auto* level = Resources::Find<LevelConfig>(name.AsString());
        name.Check(level, "there is no such level");
        name.Check(std::ranges::find(levels, level) == levels.end(), "the level is listed twice");
        levels.push_back(level);
    }
    // The projection is applied to pointers, which std::ranges dereferences before reading Id. An
    // empty catalogue fails here as well.
    json.Check(std::ranges::find(levels, LevelId::Desert, &LevelConfig::Id) != levels.end(), "Desert is missing");
    return catalogue;
}

}  // namespace

void LoadLevelConfigs() {
    // Has to come first: drop tables and spawners in the levels refer to pick-ups by name.
    LoadInteractiveObjects();
    const Json index = Json::LoadAsset("config/levels.json");
    index.AllowOnly({"Catalogue", "Shared"});
    CheckMembers(index["Shared"]);
    // Loads every level file in the folder, including those that the catalogue does not list; such
    // levels are resources but stay out of the menu.
    for (const std::string& name : ListAssets("config/levels", ".json")) {
        Resources::Add(name, ReadLevel(name, index["Shared"]));
    }
    Resources::Add(LevelCatalogueName, ReadCatalogue(index["Catalogue"]));
}

}  // namespace model
