/*
 * Checks what a finished run pays, by the change in the counters, the equipment gained and the
 * cells on the result screen. A generator that hands out a prepared list takes the place of the
 * level's rewards, and the fixture shows the result dialog directly instead of playing a run to
 * its end. The last test goes the other way: it kills real enemies and tallies the level's own
 * generator without a dialog. Counters keep what earlier steps paid, so amounts are compared as
 * differences.
 */
#include "gameplay/run/EndGameDialogArgs.h"
#include "gameplay/run/RunRewards.h"
#include "gameplay/run/plan/GameMaster.h"
#include "kit/dialog/IDialogService.h"
#include "model/equipment/EquipmentService.h"
#include "model/shop/content/ContentGenerators.h"
#include "support/RunScreensTest.h"

namespace app {
namespace {

using enum CountableItemId;
struct ListedRewards final : ContentGeneratorBase {
    // Replaces what the list held instead of adding to it, so the prepared contents are all that
    // gets paid.
    void AddContentTo(ContentList& contents) override { contents = Contents; }
    ContentList Contents;
};

/// A resource the level lists, with what the run picked up of it besides.
struct Listed {
    CountableItemId Id;
    int Amount;
    // Added to the counter as soon as the resource is listed, as if the run had collected it.
    float PickedUp = 0;
};

class RunRewardsTest : public RunScreensTest {
protected:
    void SetUp() override {
        RunScreensTest::SetUp();
        StartEmptyRace();
    }

    // Appends to the generator, so several calls build one listing. Anything picked up reaches the
    // counters here, before the result is shown, and a starting amount must be read earlier than
    // that.
    void List(std::initializer_list<Listed> resources, bool withItem) {
        for (const auto& [id, amount, pickedUp] : resources) {
            Generator.Contents.push_back(std::make_shared<ResourceContent>(CountableItemConfig::Of(id), amount));
            if (pickedUp > 0) Counter(id).Append(pickedUp);
        }
        if (withItem) {
            Generator.Contents.push_back(std::make_shared<EquipmentContent>(*Resolve<EquipmentService>().Configs()[0],
                                                                            RarityTypeId::Common, 0, 1));
        }
    }

    /// Ends the run with the result screen, and waits until it has shown every reward.
    void ShowResult(ResultStatus status) {
        Resolve<IDialogService>().CallDialog(
            ResultDialogArgs::DialogName,
            ResultDialogArgs{
                .EquipmentService = &Resolve<EquipmentService>(), .ContentGenerator = &Generator, .Status = status});
        ASSERT_TRUE(RunUntil([this] { return CanTap("ResultDialog/close"); }));
        RunFor(1);
    }

    // Finds one reward and counts the children of its parent, which gives the number of cells. No
    // reward at all counts as zero, but there has to be an active dialog.
    size_t CellsShown() const {
        const auto& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        return dialog.Find("Reward") ? dialog.Find("Reward")->Parent()->Children().size() : 0;
    }

    ListedRewards Generator;
};

TEST_F(RunRewardsTest, ARewardOfOneOrMoreIsPaidAndShownAndOneOfNothingIsNot) {
    // What the run picked up of a resource that results from it is paid again on top of the listed amount; a
    // resource that does not result from the run is paid as listed.
    struct Case {
        Listed Resource;
        float Gained;
        bool IsShown;
    };
    const Case cases[] = {{{KeySilver, 1}, 1, true},
                          {{WeaponBlueprints, 0, 1}, 2, true},
                          {{KeyGold, 0}, 0, false},
                          {{Gems, 3}, 3, true},
                          {{BumperBlueprints, 1, 1}, 3, true},
                          {{Money, 40, 12}, 64, true},
                          {{ArmorBlueprints, 2, 1}, 4, true},
                          {{Fuel, 1, 2}, 3, true}};
    std::map<CountableItemId, float> before;
    for (const auto& [resource, gained, isShown] : cases) {
        // Read before List, so the gain includes the pick-up itself. Money goes up by 12 while
        // listing and by 40 + 12 with the result, 64 in all; Fuel goes up by 2 and then by the
        // listed 1, which makes 3.
        before[resource.Id] = Counter(resource.Id).Amount();
        List({resource}, false);
    }
    ShowResult(ResultStatus::Victory);
    for (const auto& [resource, gained, isShown] : cases)
        EXPECT_FLOAT_EQ(Counter(resource.Id).Amount() - before[resource.Id], gained) << EnumName(resource.Id);
    // Just the gold key, listed with 0 and not picked up, stays hidden, so seven of the eight are
    // shown.
    EXPECT_EQ(CellsShown(), static_cast<size_t>(std::ranges::count(cases, true, &Case::IsShown)));
}

TEST_F(RunRewardsTest, ALaterListingOfAResourceAddsToTheEarlierAndADefeatKeepsOnlyResources) {
    for (const ResultStatus status : {ResultStatus::Victory, ResultStatus::Defeat}) {
        SCOPED_TRACE(EnumName(status));
        Generator.Contents.clear();
        const float keys = Counter(KeyGold).Amount();
        const size_t items = Resolve<EquipmentService>().AllEquipment().size();
        // The two listings of the gold key become one cell worth 1 + 2 = 3, and the gems of
        // nothing get none. With the item that makes two cells for a victory and one for a defeat.
        List({{KeyGold, 1}, {Gems, 0}, {KeyGold, 2}}, true);
        ShowResult(status);
        EXPECT_FLOAT_EQ(Counter(KeyGold).Amount() - keys, 3);
        const bool isVictory = status == ResultStatus::Victory;
        EXPECT_EQ(Resolve<EquipmentService>().AllEquipment().size() - items, isVictory ? 1u : 0u);
        EXPECT_EQ(CellsShown(), isVictory ? 2u : 1u);
        Resolve<IDialogService>().ActiveDialogs().back()->Hide();
        RunFor(3);
        // The next status needs a fresh run, as this one has already shown its result.
        StartEmptyRace();
    }
}

TEST_F(RaceTest, TheLevelPaysForEveryKillOfTheRunAndItsFixedRewardsOnlyForAVictory) {
    PlanOnly(LevelId::DesertTest,
             R"({"SpawnLimit": 20, "Allocations": {"Ring": {"Shape": "LinearInCircle", "Radius": 9}},
        "Parts": [{"Waves": [
          {"Enemy": "enemies/Brute", "Amount": 3, "Duration": 0.2, "Allocation": "Ring"},
          {"Enemy": "enemies/Runner", "Amount": 2, "Duration": 0.2, "Allocation": "Ring"}]}]})");
    StartRace();
    // Both waves, 3 + 2, have to be out before the kill, or the tally would cover fewer than five
    // deaths.
    ASSERT_TRUE(RunUntil([this] { return Look()["run"].Get<int>("enemies") == 5; }));
    Race().GameMaster()->KillLivingBaseEnemies(false, DamageDealerType::Player);
    RunFrames(1);

    LevelRewardContentGenerator rewards;
    // Equal limits take the chance out of the sampling: every kill counts for one reward of 2, so
    // five kills pay 10.
    rewards.RewardForKills.Rewards = {{.KillForResource = 1,
                                       .SamplingAmountMin = 1,
                                       .SamplingAmountMax = 1,
                                       .StaticResources = {{&CountableItemConfig::Of(Spares), 2}}}};
    auto fixed = std::make_shared<ResourceStatic>();
    fixed->Line = {&CountableItemConfig::Of(KeyGold), 1};
    rewards.StaticItems.Items = {fixed};
    for (const ResultStatus status : {ResultStatus::Victory, ResultStatus::Defeat}) {
        SCOPED_TRACE(EnumName(status));
        std::map<CountableItemId, float> paid;
        for (const auto& reward :
             TallyRunRewards({.ContentGenerator = &rewards, .Status = status, .GameMaster = Race().GameMaster()},
                             Resolve<CountService>())) {
            // Assigns instead of adding, so the check of 10 also needs the kill rewards to arrive
            // merged into one entry.
            paid[dynamic_cast<const ResourceContent&>(*reward).Resource().Id] = reward->GetFinalAmount();
        }
        EXPECT_EQ(paid[Spares], 2 * 5) << "two for each of the five kills";
        // Asks for the entry itself, as a defeat must not list the fixed reward at all. Reading it
        // with the index operator would create it.
        EXPECT_EQ(paid.contains(KeyGold), status == ResultStatus::Victory);
    }
}

}  // namespace
}  // namespace app
