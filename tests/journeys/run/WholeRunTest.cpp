/*
 * Plays runs from the main menu through cards, deaths, revives and results and back, and checks
 * what is kept afterwards. Tests steer the game by tapping buttons and sending console commands,
 * and wait on the scene name or the open dialogs. Money, records, equipment and analytics are then
 * compared, in several tests after a relaunch, so that the values come from the saved files and
 * not from memory.
 */
#include "engine/data/Files.h"
#include "engine/localization/Localization.h"
#include "gameplay/run/plan/GameMaster.h"
#include "kit/data/IDataService.h"
#include "model/equipment/EquipmentService.h"
#include "model/levels/LevelsModelContainer.h"
#include "support/RunScreensTest.h"
#include "ui/widgets/counters/FlyingRewards.h"

namespace app {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WholeRunTest : public RunScreensTest {
protected:
    // Unlike a test that starts straight in a race, each one here begins with a first launch,
    // accepts the consent and arrives in the menu.
    void SetUp() override {
        Launch();
        Tap("consent/accept");
        ExpectTheMenu();
    }

    void ExpectTheMenu() {
        ASSERT_TRUE(RunUntil([this] { return Look().Get<std::string>("scene") == "MainMenu"; }));
        // The extra second gives a dialog that opens shortly after the scene change time to show
        // itself.
        RunFor(1);
        EXPECT_THAT(Dialogs(), IsEmpty());
    }

    void StartFromTheMenu() {
        Tap("main/start");
        ASSERT_TRUE(RunUntil([this] { return Look().Get<std::string>("scene") == "RaceScene"; }));
    }

    /// Leaves the car standing, and takes whatever cards come meanwhile.
    void StandUntil(const std::string& dialog) {
        // The condition does work as well: each time it is checked it taps away card and extra
        // reward dialogs, which would otherwise hold up the run. It is met only when the wanted
        // dialog is the sole one open.
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const char* button : {"InRaceRewardDialog/card0", "InRaceExtraRewardDialog/close"}) {
                    if (CanTap(button)) Tap(button);
                }
                return Dialogs() == Names{dialog};
            },
            30));
    }

    /// Starts again from the files as they are now, with nothing written on the way out.
    void KillAndRelaunch() {
        using enum std::filesystem::copy_options;
        // The files are copied before the world is torn down, because the teardown may save.
        // Whatever it writes is then deleted or overwritten by the copy, as if the process had
        // died at the moment of the call.
        const TemporaryFolder files;
        std::filesystem::copy(DataDir(), files.Path(), recursive);
        RestartWorld();
        std::filesystem::remove_all(DataDir() / "Data");
        std::filesystem::copy(files.Path(), DataDir(), recursive | overwrite_existing);
        Launch();
        ExpectTheMenu();
    }

    float Money() const { return Counter(CountableItemId::Money).Amount(); }
};

TEST_F(WholeRunTest, ACardADeathAVideoADefeatAndBackToTheMenu) {
    StartFromTheMenu();
    Do("console Append InRaceExperience 5");
    TakeCard();
    EXPECT_EQ(Car().CurrentEntity().UpgradesCount(), 1);
    RunFor(20);
    Race().GameMaster()->KillLivingBaseEnemies(false, DamageDealerType::Player);

    Wreck();
    StandUntil("ReviveDialog");
    RunFor(0.5);
    ExpectReadableInEveryLanguage();
    Tap("ReviveDialog/ad");
    ASSERT_TRUE(RunUntil([this] { return !Car().IsDead(); }));
    EXPECT_FALSE(IsPaused());

    Wreck();
    RunFor(1.9);
    // Read after the second wreck but before the result dialog, so it leaves out what the result
    // adds. The menu's flying rewards must later count up from this older amount.
    const float moneyAtTheEnd = Money();
    StandUntil("ResultDialog");
    EXPECT_EQ(Look()["run"].Get<std::string>("result"), "Defeat");
    const float time = Counter(CountableItemId::Time).Amount();
    ASSERT_TRUE(RunUntil([this] { return CanTap("ResultDialog/close"); }));
    RunFor(0.5);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"DEFEAT", "RECORD!"}));
    ExpectReadableInEveryLanguage();
    const float money = Money();
    EXPECT_GT(money, moneyAtTheEnd);
    Tap("ResultDialog/close");
    // The button must go dead with the first tap, so that a result can't be closed twice.
    EXPECT_FALSE(CanTap("ResultDialog/close"));
    ExpectTheMenu();
    const Ref<IFlyingRewards> flying = Resolve<FlyingRewards>().Launcher;
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->GetOldCounterValue(CountableItemId::Money), moneyAtTheEnd);

    Relaunch();
    ExpectTheMenu();
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Records().GetTimeRecord(LevelId::Desert), time);
    // A defeat sets a time record but must not open the next level.
    EXPECT_FALSE(Records().IsLevelUnlocked(LevelId::Winter3));
    EXPECT_THAT(AnalyticsText(), ContainsRegex("race_start.*ad_reward_show\".*ad_reward_shown"));
    EXPECT_THAT(AnalyticsText(), Not(HasSubstr("race_complete")));
}

TEST_F(WholeRunTest, AVictoryOutlastsAKillRightAfterItsResult) {
    const float money = Money();
    const size_t items = Resolve<EquipmentService>().AllEquipment().size();
    // With a single part left in the plan, the console command below has no further part to go to,
    // and the run ends in victory.
    ConfigOf(LevelId::Desert).GamePlan.Parts.resize(1);
    StartFromTheMenu();
    RunFor(3);
    Do("console ToNextSpawnPart");
    StandUntil("ResultDialog");
    EXPECT_EQ(Look()["run"].Get<std::string>("result"), "Victory");

    // The result dialog is still open here, so rewards, unlocks and records must have been saved
    // by the time it appears, not when it is closed.
    KillAndRelaunch();
    EXPECT_GT(Money(), money);
    EXPECT_GT(Resolve<EquipmentService>().AllEquipment().size(), items);
    EXPECT_TRUE(Records().IsLevelUnlocked(LevelId::Winter3));
    EXPECT_GT(Records().GetTimeRecord(LevelId::Desert), 3);
    EXPECT_GT(Records().GetTimeWithoutBossFight(LevelId::Desert), 1);
    EXPECT_THAT(AnalyticsText(), ContainsRegex("race_start.*race_complete"));
}

TEST_F(WholeRunTest, ADefeatsRecordsOutlastAKillRightAfterItsResult) {
    StartFromTheMenu();
    RunFor(3);
    Wreck();
    StandUntil("ReviveDialog");
    // Declining the revive settles the defeat, and the kill follows at once without waiting for
    // the result dialog.
    Tap("ReviveDialog/close");

    KillAndRelaunch();
    EXPECT_GT(Records().GetTimeRecord(LevelId::Desert), 3);
    EXPECT_GT(Records().GetTimeWithoutBossFight(LevelId::Desert), 1);
}

TEST_F(WholeRunTest, ABossACardACrystalADeathAndTheVictoryTakeTurns) {
    StartFromTheMenu();
    RunFor(1);
    // Experience for a card, a wreck and the next spawn part are all requested with no time
    // between them, so the game itself has to put them in turn.
    Earn(100);
    Wreck();
    Do("console ToNextSpawnPart");
    ASSERT_TRUE(RunUntil([this] { return IsPaused(); }));
    Cards().AppendExtraAbilities(1);
    RunFor(2.5);
    EXPECT_THAT(Dialogs(), IsEmpty()) << "over the boss's entrance";

    StandUntil("ReviveDialog");
    // Asked for while the revive dialog is open: the victory has to wait until the car has been
    // revived.
    Do("console ToNextSpawnPart");
    Tap("ReviveDialog/ad");
    StandUntil("ResultDialog");
    EXPECT_EQ(Look()["run"].Get<std::string>("result"), "Victory");
    EXPECT_GE(Car().CurrentEntity().UpgradesCount(), 2);
    EXPECT_TRUE(IsPaused());
    Tap("ResultDialog/close");
    ExpectTheMenu();
}

TEST_F(WholeRunTest, ExitingFromThePauseKeepsNothingAndTheNextRunRuns) {
    StartFromTheMenu();
    RunFor(3);
    Earn(100);
    Tap("hud/pause");
    Tap("PauseDialog/exit");
    EXPECT_THAT(Texts(), testing::Contains(Localization::Get().Translate("Exit_Warning"))) << "warned of the loss";
    ExpectReadableInEveryLanguage();
    Tap("ExitDialog/close");
    EXPECT_THAT(Dialogs(), ElementsAre("PauseDialog"));
    EXPECT_TRUE(IsPaused());

    Tap("PauseDialog/exit");
    Tap("ExitDialog/exit");
    EXPECT_FALSE(CanTap("PauseDialog/exit") || CanTap("PauseDialog/close"));
    ExpectTheMenu();
    // The abandoned run lasted at least three seconds, yet it must leave no record.
    EXPECT_EQ(Records().GetTimeRecord(LevelId::Desert), 0);

    StartFromTheMenu();
    RunFor(2.5);
    // A new run counts from zero: 2.5 seconds in, the counter shows 3. Time carried over from the
    // abandoned run would make it higher.
    EXPECT_EQ(Counter(CountableItemId::Time).Amount(), 3);
}

}  // namespace
}  // namespace app
