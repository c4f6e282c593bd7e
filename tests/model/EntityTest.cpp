/*
 * Builds entities from small JSON configurations and checks how their property groups compute
 * values, take levels, announce changes and reject mistakes. A test writes the JSON, gets an
 * entity or its single group from the fixture, then changes levels, equipment or modifiers and
 * reads the properties back. Groups affect one another through multipliers and activation
 * dependencies, so several tests change one group and listen to another. The fixture keeps every
 * configuration and entity until the test ends, which keeps the references it hands out valid.
 */
#include "engine/data/Json.h"
#include "engine/localization/Localization.h"
#include "model/config/UpgradesFiller.h"
#include "model/entity/PropertyHandler.h"
#include "model/entity/config/EntityLoader.h"
#include "support/EngineTest.h"

namespace model {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum PropertyGroupId;

class EntityTest : public EngineTest {
protected:
    Entity& Make(std::string_view json) {
        return _entities.emplace_back(_configs.emplace_back(ReadEntityConfig(Json::Parse(json, "car.json"), "car")));
    }

    /// The only group of a new entity.
    PropertyGroup& MakeGroup(std::string_view properties) {
        // The format string doubles each literal brace, and the single pair in the middle receives
        // the properties. The group's MaxLevel of 5 is what formulas and out-of-range levels are
        // held to in the tests below.
        return Make(fmt::format(R"({{"Groups": {{"Rpg": {{"MaxLevel": 5, "Properties": {{{}}}}}}}}})", properties))
            .GetPropertyGroup(Rpg);
    }

private:
    // A deque keeps references to its elements valid when more are added at the end, so a test can
    // hold several groups at once. The configurations are declared first and therefore outlive the
    // entities made from them.
    std::deque<EntityConfig> _configs;
    std::deque<Entity> _entities;
};

// Levels outside the table use its nearest end: -1 reads the first entry, 7 the last, and the
// formula at level 9 gives 5 + 10 * 5 = 55. Digits 0 rounds halves to even, so 2.5 becomes 2 and
// 3.5 becomes 4.
TEST_F(EntityTest, EveryWayOfWritingANumberGivesItsTable) {
    const struct {
        const char* Json;
        int Level;
        float Expected;
    } cases[] = {
        {"12.5", 3, 12.5f},
        {"[10, 20, 30]", -1, 10},
        {"[10, 20, 30]", 7, 30},
        {R"("5 + 10 * i")", 9, 55},
        {R"({"Base": 200, "Percent": [15]})", 0, 30},
        {R"({"Base": 200, "AddPercent": 15})", 0, 230},
        {R"({"Value": "2.5 + i", "Digits": 0})", 0, 2},
        {R"({"Value": "2.5 + i", "Digits": 0})", 1, 4},
    };
    for (const auto& [json, level, expected] : cases) {
        const Property& damage = MakeGroup(fmt::format(R"("Damage": {})", json)).GetProperty(PropertyId::Damage);
        EXPECT_FLOAT_EQ(damage.GetForLevel<float>(level), expected) << json;
    }

    // Whole-number properties drop the fraction: 7 plus 15 percent is 8.05 and reads 8, and 12.7
    // reads 12. Asking for such a property as a float gives 0, not a converted value.
    const auto& whole = MakeGroup(R"("Amount": {"Base": 7, "AddPercent": 15}, "SubProjectilesCount": "12.7")");
    EXPECT_EQ(whole.Get<int>(PropertyId::Amount), 8);
    EXPECT_EQ(whole.Get<int>(PropertyId::SubProjectilesCount), 12);
    EXPECT_EQ(whole.Get<float>(PropertyId::Amount), 0);
    EXPECT_TRUE(UpgradesFiller(0, 0, "i").GenerateValues().empty());
}

TEST_F(EntityTest, ValueCombinesEquipmentMultipliersAndBuffs) {
    auto& group = MakeGroup(R"("Damage": {"Value": 10, "Multipliers": ["Rpg.Multiplier"]}, "Multiplier": 2,
                               "HasForce": false)");
    auto& item = MakeGroup(R"("Damage": 5, "HasForce": true)");
    Property& damage = group.GetProperty(PropertyId::Damage);
    // Whoever follows the group hears of each piece and buff put on or taken off, with the value it leaves.
    std::vector<float> heard;
    group.ValueChanged.Subscribe(this, [&] { heard.push_back(damage.GetValue<float>()); });
    group.SetEquipment(item);
    group.SetEquipment(MakeGroup(R"("HasForce": false)"));
    // Equipment is added before the multiplier applies: (10 + 5) * 2 = 30. The second piece has no
    // Damage, and its false HasForce does not undo the true one of the first.
    EXPECT_EQ(damage.GetValue<float>(), 30);
    EXPECT_TRUE(group.Get<bool>(PropertyId::HasForce));

    // A constant modifier of 0.5 multiplies by 1.5, so 30 becomes 45, and the added 3 comes after
    // it and is not multiplied.
    const auto buff = damage.DynamicMulMod().SetConstantModifier(this, 0.5f);
    damage.DynamicSumMod().SetConstantModifier(this, 3);
    EXPECT_EQ(damage.GetStatsString(), "'Damage' : base (10), equip (5), sMul (2), dMul (1.5), dAdd(3), total (48)");
    damage.DynamicMulMod().RemoveModifier(buff);
    // A variable modifier grows with the value it multiplies: 1 + 0.1 * 30 = 4, and 30 * 4 + 3 =
    // 123. Without the equipment the value is 20, the factor 3 and the result 63.
    damage.DynamicMulMod().SetVariableModifier(this, 0.1f);
    EXPECT_FLOAT_EQ(damage.GetValue<float>(), 123);

    group.RemoveEquipment(item);
    EXPECT_FLOAT_EQ(damage.GetValue<float>(), 63);
    EXPECT_THAT(heard, ElementsAre(30, 30, 45, 48, 33, 123, 63));
}

TEST_F(EntityTest, AnEvolutionWaitsForItsGroupsAndReplacesTheWeapon) {
    Entity& entity = Make(R"({"MaxLevel": 2, "Groups": {
        "Rpg": {"Properties": {}}, "Engine": {"Properties": {}},
        "RpgEvolution": {"Properties": {"Damage": [1, 2]}, "ActivationDependencies": [
            {"DependedFrom": "Rpg", "NeedMaxLvl": true, "DeactivateAfterCompletion": true},
            {"DependedFrom": "Engine", "SpecificLvl": 1}]}}})");
    PropertyGroup& evolution = entity.GetPropertyGroup(RpgEvolution);
    std::vector<std::string> events;
    // The name is captured by copy because the handler outlives this call. Each entry ends with
    // the evolution's Damage at that moment, which shows whether its level had already changed.
    const auto record = [&](Event<>& event, std::string name) {
        event.Subscribe(this,
                        [&, name] { events.push_back(name + ValueText(evolution.Get<float>(PropertyId::Damage))); });
    };
    record(entity.GetPropertyGroup(Rpg).Deactivated, "replaced");
    record(evolution.Activated, "activated");
    record(evolution.LevelChanged, "level");
    record(evolution.ValueChanged, "value");

    // This meets only the first dependency, so the evolution still refuses a level until Engine
    // reaches level 1.
    entity.GetPropertyGroup(Rpg).TrySetLevel(2);
    EXPECT_FALSE(evolution.TrySetLevel(1));
    entity.GetPropertyGroup(Engine).AppendLevel();
    EXPECT_TRUE(evolution.TrySetLevel(1));
    // Replacement and activation are heard while Damage still reads 1, the level 0 entry. Only Rpg
    // is switched off, because Engine's dependency does not ask for DeactivateAfterCompletion.
    EXPECT_THAT(events, ElementsAre("replaced1", "activated1", "level2", "value2"));
    EXPECT_TRUE(entity.GetPropertyGroup(Engine).IsActive());
    EXPECT_FALSE(entity.GetPropertyGroup(Rpg).TrySetLevel(1));
}

TEST_F(EntityTest, TheEntitysLevelNeverLowersAGroupAndItsConditionsCycle) {
    LoadCountableItems(Json::LoadAsset("config/counters.json"));
    Entity& entity = Make(R"({"MaxLevel": 9, "UpgradeConditions": {"Resource": "Money", "Amount": [5, 7]}, "Groups": {
        "Rpg": {"InitialLevel": 1, "Properties": {}}, "Laser": {"Properties": {"InitialLevel": 5}}}})");
    // Rpg is raised from 1 to 3, while Laser is already at 5 and stays there. The initial level
    // may stand beside the properties or among them.
    entity.SetLevel(3);
    EXPECT_EQ(entity.GetPropertyGroup(Rpg).Level(), 3);
    EXPECT_EQ(entity.GetPropertyGroup(Laser).Level(), 5);
    // The two amounts repeat by level: level 3 takes the second, 7, and level 4 starts over with
    // 5.
    EXPECT_EQ(entity.UpgradeCondition()->Amount, 7);
    entity.AppendLevel();
    EXPECT_EQ(entity.UpgradeCondition()->Amount, 5);

    EXPECT_ANY_THROW(entity.SetLevel(10));
    EXPECT_ANY_THROW(entity.SetLevel(-1));
    EXPECT_EQ(entity.Level(), 4);
    EXPECT_THROW(entity.GetPropertyGroup(Dash), std::invalid_argument);
    EXPECT_ANY_THROW(entity.GetPropertyGroup(Rpg).Get<int>(PropertyId::Amount));
    // The list is exact, so the missing property is the only failure here that logs an error.
    EXPECT_THAT(TakeErrors(), ElementsAre("Rpg is not contain property with id Amount"));
}

TEST_F(EntityTest, ADescriptionStatesTheNextLevelsNumbers) {
    Localization::Get().SetLanguage("en");
    // The json delimiter is needed because the text itself contains a closing bracket followed by
    // a quote, which would end a plain raw string. The group is at level 0, so the 6 percent
    // belongs to level 1.
    const auto& group = MakeGroup(R"json("Multiplier": {"AddPercent": "6 * i"},
                                         "DescriptionKey": "Ability_Engine_Description(Multiplier)")json");
    EXPECT_EQ(group.GetDescription(), "Speed +6%. ");
}

TEST_F(EntityTest, AHandlerHearsOfEachChangeOnceAndOnlyWhileEnabled) {
    struct Handler : PropertyHandler {
        using PropertyHandler::PropertyHandler;
        void UpdateProperties() override { Speeds.push_back(Group().Get<float>(PropertyId::Speed)); }
        std::vector<float> Speeds;
    };
    Entity& entity = Make(R"({"MaxLevel": 5, "Groups": {
        "Movement": {"Properties": {"Speed": {"Value": 10, "Multipliers": ["Engine.Multiplier"]}}},
        "Engine": {"Properties": {"Multiplier": "1 + i"}}}})");
    auto& handler = SceneObject::Create("Car").Add<Handler>(Movement);
    EXPECT_TRUE(WasLogged("Property group in Car.Handler is null"));
    handler.InitializePropertyGroup(entity);
    // Engine gains a level in every pass, but only levels 2 and 4 fall while the handler is
    // enabled, giving 10 * 3 and 10 * 5. No entry for 10, 20 or 40 means that neither initializing
    // nor enabling calls UpdateProperties.
    for (const bool isEnabled : {false, true, false, true}) {
        handler.SetEnabled(isEnabled);
        entity.GetPropertyGroup(Engine).AppendLevel();
    }
    EXPECT_THAT(handler.Speeds, ElementsAre(30, 50));
}

// IsEvolution outranks the ability type, so an active evolution is purple, not blue. A group with
// no type is gray and can still be upgraded.
TEST_F(EntityTest, AGroupsKindGivesItsCardsColourAndAClosedGroupTakesNoUpgrade) {
    Entity& entity = Make(R"({"MaxLevel": 3, "Groups": {
        "Rpg": {"AbilityType": "Active", "Properties": {}},
        "Microchip": {"AbilityType": "Passive", "Properties": {}},
        "RpgEvolution": {"AbilityType": "Active", "IsEvolution": true, "Properties": {}},
        "Movement": {"Properties": {}},
        "JustAGun": {"AbilityType": "Active", "DisableUpgrades": true, "Properties": {}}}})");
    const std::pair<PropertyGroupId, AssociatedGroupColor> colours[] = {
        {Rpg, AssociatedGroupColor::Blue},
        {Microchip, AssociatedGroupColor::Green},
        {RpgEvolution, AssociatedGroupColor::Purple},
        {Movement, AssociatedGroupColor::Gray},
    };
    for (const auto& [id, colour] : colours) {
        EXPECT_EQ(entity.GetPropertyGroup(id).AssociatedColor(), colour) << EnumName(id);
        EXPECT_TRUE(entity.GetPropertyGroup(id).CanUpgrade()) << EnumName(id);
    }
    EXPECT_FALSE(entity.GetPropertyGroup(JustAGun).CanUpgrade());
}

TEST_F(EntityTest, AMistakeNamesTheFileTheFieldAndTheReason) {
    // Each message must continue the path to the faulty field. The formula 1 / i fails because
    // level 0 divides by zero, and Rpg.Damage as its own multiplier is the shortest possible
    // circle.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Damage": "2 * level")", "Damage: '2 * level' is not a formula"},
        {R"("Damage": "1 / i")", "Damage: '1 / i' gives inf"},
        {R"("Damage": {"Value": []})", "Damage.Value: "},
        {R"("Damge": 1)", "Damge: 'Damge' is not one of"},
        {R"("Damage": {"Value": 1, "Multipliers": ["Engine.Multiplier"]})", "Damage: the entity has no float"},
        {R"("Damage": {"Value": 1, "Multipliers": ["Rpg.Damage"]})", "Damage: its multipliers run in a circle"},
        {R"("Template": "nothing")", "Template: there is no template"},
        {R"("MiniIcon": "nothing")", "MiniIcon: there is no sprite"},
        {R"("DescriptionKey": "Ability_Engine_Description")", "DescriptionKey: the text has more placeholders"},
        {R"json("DescriptionKey": "Ability_Engine_Description(Speed)")json", "DescriptionKey: the entity has no"},
    };
    for (const auto& [properties, reason] : cases) {
        EXPECT_THAT([&] { MakeGroup(properties); },
                    ThrowsMessage<JsonError>(HasSubstr(fmt::format("car.json: Groups.Rpg.Properties.{}", reason))));
    }
    EXPECT_THAT([&] { Make(R"({"Groups": {"Rpg": {"AbilityType": "Active", "Properties": {"MaxAmount": 2}}}})"); },
                ThrowsMessage<JsonError>(HasSubstr(R"(MaxAmount: a weapon's MaxAmount needs "Type": "Int")")));
}

}  // namespace
}  // namespace model
