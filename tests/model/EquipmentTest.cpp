/*
 * Checks the player's equipment from creation to disassembly and merging, together with the stats
 * it lends to a player entity and the save it leaves. Tests launch the model, give or load items,
 * act on them through the inventory, then compare the live items, the events and the saved JSON.
 * An entity built on the inventory follows later changes to worn items, so stats can be read again
 * after each action. The last test mixes all actions at random and checks after them that no item,
 * balance or slot has gone wrong.
 */
#include "ModelTest.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/localization/Localization.h"

namespace model {
namespace {

using enum EquipmentId;
using enum RarityTypeId;
using testing::ElementsAre;
using testing::HasSubstr;

class EquipmentTest : public ModelTest {
protected:
    // The entity is returned by value and linked to the inventory, so it picks up what is worn now
    // and what is put on later.
    Entity NewPlayer() const { return Entity(Resources::Get<EntityConfig>(PlayerEntityName), Inventory()); }
    EquipmentPtr Give(EquipmentId id, RarityTypeId rarity = Common, int level = 0) const {
        return Inventory().CreateNewEquipment(id, rarity, level);
    }
    static float Read(const Entity& entity, PropertyGroupId group, PropertyId id) {
        return entity.GetPropertyGroup(group).Get<float>(id);
    }
};

// An empty start must yield exactly two worn items, and the base health and damage follow from
// them.
TEST_F(EquipmentTest, ANewPlayerDrivesTheBeetleWithTheGun) {
    Launch();
    EXPECT_EQ(ReadSave("EquipmentModelContainer").Dump(),
              R"({"EquipmentModels":[{"Id":13,"RarityTypeId":0,"Level":0,"IsActive":true,"IsReceivedRecently":true},)"
              R"({"Id":100,"RarityTypeId":0,"Level":0,"IsActive":true,"IsReceivedRecently":true}]})");
    EXPECT_EQ(Look()["equipment"][0].Dump(),
              R"({"id":"WeaponJustAGun","rarity":"Common","level":0,"equipped":true,"new":true})");
    const Entity player = NewPlayer();
    EXPECT_EQ(Read(player, PropertyGroupId::Health, PropertyId::MaxAmount), 100);
    EXPECT_EQ(Read(player, PropertyGroupId::BaseValues, PropertyId::BaseDamage), 10);
}

TEST_F(EquipmentTest, TheEquippedWeaponIsTheOnlyAbilityThatARunStartsWith) {
    Launch();
    for (const auto [id, group] : {std::pair{WeaponShotgun, PropertyGroupId::Shotgun},
                                   {WeaponElectric, PropertyGroupId::ElectricGun},
                                   {WeaponFlamethrower, PropertyGroupId::Flamethrower},
                                   {WeaponJustAGun, PropertyGroupId::JustAGun}}) {
        // Activating an item takes over its slot, so each weapon replaces the one before it and no
        // explicit removal is needed.
        Give(id)->Activate();
        Entity player = NewPlayer();
        PropertyGroup& weapon = player.GetPropertyGroup(group);
        EXPECT_THAT(player.ActivePropertyGroups(), ElementsAre(&weapon));
        EXPECT_TRUE(weapon.IsActive() && weapon.CanUpgrade());
        const PropertyGroup& gun = player.GetPropertyGroup(PropertyGroupId::JustAGun);
        // The gun must be inactive and closed to upgrades unless it is the equipped weapon;
        // otherwise it could turn up as an ability in a run with another weapon.
        EXPECT_EQ(gun.IsActive() || gun.CanUpgrade(), id == WeaponJustAGun);
    }
}

TEST_F(EquipmentTest, EveryKindHasItsLinesAndEveryPerkIsUnlockedByARarity) {
    Launch();
    EXPECT_EQ(Inventory().Configs().size(), 20);
    std::map<RarityTypeId, std::set<PropertyGroupId>> perks;
    for (const EquipmentConfig* config : Inventory().Configs()) {
        for (const RarityTypeId rarity : {Common, Legendary}) {
            const EquipmentPtr item = Give(config->Id, rarity);
            item->Activate();
            const Entity player = NewPlayer();
            for (const PropertyGroup& group : player.PropertyGroups()) {
                // Perks are recognised by their position between two ids, both included, so this
                // check depends on the order in which the ids are declared.
                const bool isPerk = group.Id() >= PropertyGroupId::ForceWaveFromPickupRepairKit &&
                                    group.Id() <= PropertyGroupId::AbilitiesCooldownBuffByKill;
                if (isPerk && group.IsActive()) perks[rarity].insert(group.Id());
            }
            // Taking the item off keeps its perks from being counted for the next rarity or kind.
            item->Deactivate();
        }
        const Entity texts(config->Rarities);
        const Property& lines =
            texts.GetPropertyGroup(PropertyGroupId::Description).GetProperty(PropertyId::DescriptionKey);
        for (const std::string& language : Localization::Get().Languages()) {
            Localization::Get().SetLanguage(language);
            // The rarity serves as the level here: the entity is built from the rarities'
            // configuration, and its description has one line for each of the five.
            for (int rarity = 0; rarity < 5; ++rarity) {
                const auto line =
                    lines.GetForLevel<EntityDescription>(rarity).GetDescriptionForLevel(texts, nullptr, rarity, "");
                // A line must not be empty or keep a brace from a placeholder that was not filled.
                EXPECT_THAT(line, testing::MatchesRegex("[^{}]+")) << EnumName(config->Id);
                // This rejects a bonus that amounts to nothing, such as +0%, but lets +0.5% and
                // +10% pass. The non-breaking space is an alternative outside the brackets because
                // it takes several bytes in UTF-8, and a bracket would match them one by one.
                EXPECT_THAT(line, testing::Not(testing::ContainsRegex("[+ -]0([% ]|\u00a0)"))) << EnumName(config->Id);
            }
        }
    }
    EXPECT_THAT(perks[Common], testing::IsEmpty());
    EXPECT_EQ(perks[Legendary].size(), 14);
}

TEST_F(EquipmentTest, DisassemblingRefundsEveryLevelAndTakesItsStatsOffTheCar) {
    Launch();
    RunFrames(2);
    GiveEverything(100000);
    const Entity player = NewPlayer();
    const auto damage = [&] { return Read(player, PropertyGroupId::BaseValues, PropertyId::BaseDamage); };
    const EquipmentPtr bumper = Give(Bumper1);
    bumper->Activate();
    const float atFirst = damage();

    // A common item stops at level 9, so the last three of the twelve calls must change nothing,
    // and no price is offered there.
    for (int i = 0; i < 12; ++i) Inventory().Upgrade(*bumper);
    EXPECT_EQ(bumper->Level(), 9);
    EXPECT_EQ(bumper->TryGetUpgradePrice(), nullptr);
    EXPECT_GT(damage(), atFirst);
    EXPECT_LT(SavedBalance(CountableItemId::Money), 100000);
    EXPECT_THAT(AnalyticsText(), HasSubstr("equip_upgrade"));

    // When the event is raised the refund is already saved, while the equipment save still shows
    // level 9. Money and blueprints are thus written before the item loses its levels.
    Inventory().AnyDisassembled.Subscribe(this, [] {
        EXPECT_EQ(SavedBalance(CountableItemId::Money), 100000);
        EXPECT_EQ(SavedBalance(CountableItemId::BumperBlueprints), 100000);
        EXPECT_THAT(ReadSave("EquipmentModelContainer").Dump(), HasSubstr(R"("Level":9)"));
    });
    Inventory().Disassemble(*bumper);
    EXPECT_THAT(ReadSave("EquipmentModelContainer").Dump(), testing::Not(HasSubstr(R"("Level":9)")));
    // The bumper stays worn and returns to level 0, so the damage equals the value read just after
    // it was put on, and it can be upgraded again.
    EXPECT_EQ(damage(), atFirst);
    Inventory().Upgrade(*bumper);
    EXPECT_GT(damage(), atFirst);
}

TEST_F(EquipmentTest, AMergeKeepsTheFirstItemsKindAndLevelAndIsOneWrite) {
    Launch();
    const EquipmentPtr basic = Give(Bumper1, Rare, 7), worn = Give(Bumper2, Rare, 2), spare = Give(Bumper3, Rare);
    worn->Activate();
    // Using one item twice is refused, and so is an item of another type, even at the same rarity.
    EXPECT_THROW(Inventory().Merge(*basic, *worn, *worn), std::invalid_argument);
    EXPECT_THROW(Inventory().Merge(*basic, *worn, *Give(Wheels1, Rare)), std::invalid_argument);

    // The save is read after the refused merges, because the second of them has just added a set
    // of wheels to it.
    const Json before = ReadSave("EquipmentModelContainer");
    std::vector<std::string> events;
    const auto record = [&](Event<Equipment&>& event, std::string name) {
        event.Subscribe(this, [&, name](Equipment& item) {
            events.push_back(name + EnumName(item.Id()));
            // The save must not change during any of the events. Were it written step by step,
            // quitting between two steps could lose the ingredients without giving the result.
            EXPECT_EQ(ReadSave("EquipmentModelContainer"), before);
        });
    };
    record(Inventory().Removed, "-");
    record(Inventory().Added, "+");
    record(Inventory().AnyActiveChanged, "~");
    Inventory().Merge(*basic, *worn, *spare);
    // An item used up by a merge can still be referred to, but activating it must raise no event
    // and must not take the slot from the result.
    worn->Activate();
    // The worn ingredient is taken off before it is removed. The result takes the first item's
    // kind and level, and is put on because one of the ingredients was worn.
    EXPECT_THAT(events, ElementsAre("-Bumper1", "~Bumper2", "-Bumper2", "-Bumper3", "+Bumper1", "~Bumper1"));
    EXPECT_THAT(ReadSave("EquipmentModelContainer").Dump(),
                HasSubstr(R"({"Id":20,"RarityTypeId":3,"Level":7,"IsActive":true)"));
    EXPECT_THROW(Inventory().Merge(*basic, *worn, *spare), std::invalid_argument);
}

TEST_F(EquipmentTest, TheCarHasThirtyLevelsWhateverItsRarityAndAnItemAsManyAsItsRarityGives) {
    WriteSave("EquipmentModelContainer", R"({"EquipmentModels":[
        {"Id":100,"Level":28,"IsActive":true}, {"Id":20,"RarityTypeId":1,"Level":18}]})");
    Launch();
    GiveEverything(1e6f);
    // Levels count from 0, so 29 is the car's thirtieth although its rarity is common. The bumper
    // of rarity 1 ends at 19, its twentieth, where a common one ends at 9.
    for (const auto& [id, last] : {std::pair{CarSkinBattleBeetle, 29}, {Bumper1, 19}}) {
        // The search finds an element holding a pointer, hence the two dereferences. The Id
        // projection works directly on such pointers.
        Equipment& item = **std::ranges::find(Inventory().AllEquipment(), id, &Equipment::Id);
        EXPECT_TRUE(item.CanUpgrade()) << EnumName(id);
        Inventory().Upgrade(item);
        EXPECT_EQ(item.Level(), last);
        EXPECT_FALSE(item.CanUpgrade()) << EnumName(id);
    }
}

TEST_F(EquipmentTest, ImpossibleSavedItemsAreRepaired) {
    WriteSave("EquipmentModelContainer", R"({"EquipmentModels":[
        {"Id":20,"RarityTypeId":9,"Level":-3,"IsActive":true}, {"Id":21,"Level":500,"IsActive":true},
        {"Id":999}, {"Id":22,"Level":"high"}, {"Id":100}]})");
    Launch();
    std::vector<EquipmentDataModel> items;
    for (const EquipmentPtr& item : Inventory().AllEquipment()) items.push_back(item->ToModel());
    using Record = EquipmentDataModel;
    // Rarity 9 drops to Legendary, level -3 rises to 0 and level 500 falls to the common limit of
    // 9. Bumper2 loses its place because Bumper1 already holds the slot, the unknown Id and the
    // level given as text are dropped, and the car and a new gun are put on to fill the empty
    // slots.
    EXPECT_THAT(items, testing::UnorderedElementsAre(Record{Bumper1, Legendary, 0, true}, Record{Bumper2, Common, 9},
                                                     Record{CarSkinBattleBeetle, Common, 0, true},
                                                     Record{WeaponJustAGun, Common, 0, true, true}));
    EXPECT_TRUE(WasLogged("Repaired an impossible saved Bumper1"));
}

TEST_F(EquipmentTest, NoSequenceOfActionsLosesAnItemRunsADebtOrEquipsTwoOfASlot) {
    Launch();
    // The fixed seed repeats the same sequence on every run, so a failing step can be reached
    // again.
    RandomStream random(7);
    // The upper bound is never drawn, which keeps the index within the list. The element is
    // returned as a copy, so it does not refer into a list that the action may change.
    const auto pick = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    // A multiset ignores the order of the items but still counts duplicates, which the player may
    // own.
    const auto inventory = [this] {
        std::multiset<std::tuple<EquipmentId, RarityTypeId, int>> items;
        for (const auto& item : Inventory().AllEquipment()) items.emplace(item->Id(), item->RarityId(), item->Level());
        return items;
    };
    const std::array chests{PurchaseId::SpecialChestForGems, PurchaseId::SpecialChestForKey,
                            PurchaseId::CoolChestForGems};
    size_t expectedCount = 2;
    int merges = 0;

    for (int step = 0; step < 800; ++step) {
        const EquipmentPtr item = pick(Inventory().AllEquipment());
        const int action = random.Range(0, 100);
        if (action < 25) {
            Purchase& chest = Shop().GetPurchase(pick(chests));
            // This must be asked before buying, because the purchase spends what the answer
            // depends on. A chest that can be afforded adds one item.
            expectedCount += Shop().CanBuy(chest.Id());
            Shop().Buy(chest.Id());
            chest.UpdateContent();
        } else if (action < 30) {
            Shop().Buy(PurchaseId::MoneyPack_S);
        } else if (action < 45) {
            GiveEverything(random.Range(0.f, 90.f));
        } else if (action < 65) {
            Inventory().Upgrade(*item);
        } else if (action < 70) {
            Inventory().Disassemble(*item);
        } else if (action < 80) {
            item->Activate();
        } else if (action < 99) {
            // This is a copy, so erasing from it leaves the inventory alone. The item itself is
            // excluded because a merge needs three different ones.
            auto others = Inventory().AllEquipment();
            std::erase_if(others,
                          [&](const EquipmentPtr& other) { return other == item || !item->CanMergeWith(*other); });
            if (others.size() < 2) continue;
            Inventory().Merge(*item, *others[0], *others[1]);
            // Three items go and one comes back.
            expectedCount -= 2;
            ++merges;
        } else {
            auto before = inventory();
            const Json counters = Look()["counters"];
            // A start without any plain gun hands out a common one at level 0, so it belongs in
            // the expected inventory and count.
            if (std::ranges::count(Inventory().AllEquipment(), WeaponJustAGun, &Equipment::Id) == 0) {
                before.emplace(WeaponJustAGun, Common, 0);
                ++expectedCount;
            }
            Relaunch();
            ASSERT_EQ(inventory(), before);
            for (const char* name : {"Money", "Gems", "WeaponBlueprints"})
                ASSERT_EQ(Look()["counters"][name], counters[name]);
        }

        ASSERT_EQ(Inventory().AllEquipment().size(), expectedCount) << "at step " << step;
        for (const CountableItem& counter : Resolve<CountService>().CountableItems()) ASSERT_GE(counter.Amount(), 0);
        std::set<EquipmentType> slots;
        // Insertion fails if the slot is already in the set, which means two worn items share it.
        for (const EquipmentPtr& worn : Inventory().ActiveEquipment())
            ASSERT_TRUE(slots.insert(worn->Type().Id).second);
    }
    // Without this the run could pass while hardly ever finding three items that fit together.
    EXPECT_GT(merges, 10);
}

}  // namespace
}  // namespace model
