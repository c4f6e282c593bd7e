/*
 * Replays odd sequences of taps, console lines, resizes and relaunches, and pins the outcome that
 * must hold after each. The tests share MenuTest's fixture, steer the game by commands and read
 * the result from the screen, the preferences, the balances or the run's state.
 */
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/platform/Preferences.h"
#include "journeys/menu/MenuTest.h"

namespace app {
namespace {

/// What random play has found.
class MishapsTest : public MenuTest {};

TEST_F(MishapsTest, ADialogThatOpensBehindTheCurtainDoesNotCoverTheRun) {
    Tap("main/start");
    // Requested after the tap has begun the scene change, so it opens while the curtain is at
    // work.
    Resolve<IDialogService>().CallDialog("MergeEquipmentDialog", SourceContext::PROJECT_CONTEXT);
    RunUntil([] { return SceneName() == "RaceScene"; }, 5);
    EXPECT_FALSE(Resolve<IDialogService>().HasActiveDialog());
}

TEST_F(MishapsTest, TheCurtainStopsTapsBeforeItHasMoved) {
    // With scaled time stopped, the tap must be refused without waiting for an animation that runs
    // on it.
    Time::SetScale(0);
    Tap("main/start");
    EXPECT_FALSE(CanTap("counters/fuel"));
}

TEST_F(MishapsTest, AButtonThatShakesDuringAResizeStaysOnTheScreen) {
    Do("console Reset Fuel");
    Do("resize 300 8192");
    Tap("main/start");
    Do("resize 720 1280");
    RunFor(1);
    EXPECT_TRUE(CanTap("main/start"));
}

TEST_F(MishapsTest, APreferenceBeyondAnyFloatFallsBack) {
    Do("background");
    // 1e39 exceeds the largest float, about 3.4e38, so the key exists and yet the default of 7
    // comes back.
    WriteFileAtomically(DataPath("preferences.json"), R"({"Huge": 1e39})");
    Relaunch();
    EXPECT_TRUE(Preferences::Get().HasKey("Huge"));
    EXPECT_EQ(Preferences::Get().GetFloat("Huge", 7), 7);
}

TEST_F(MishapsTest, AHoardOfFuelFitsItsCounter) {
    Do("console Append Fuel 888850");
    RunFor(2);
    for (const ShownText& text : ShownTexts()) EXPECT_TRUE(text.Fits) << text.Content;
}

TEST_F(MishapsTest, ARunCanEndWithCountersBeyondAnyInteger) {
    Do("race Desert");
    for (const char* counter : {"Money", "LocationWave", "InRaceKills", "Time"}) {
        // 1e15 is far above 2147483647, the largest 32-bit integer.
        Do(fmt::format("console Append {} 1e15", counter));
    }
    Do("wreck");
    Tap("ReviveDialog/close");
    Tap("ResultDialog/close");
    AwaitMenu();
    EXPECT_GE(Balance(CountableItemId::Money), 1e15f);
}

TEST_F(MishapsTest, HealthFallsWithItsMaximum) {
    Do("race Desert");
    Do("console ClearEquipment");
    Do("grant ReinforcedSheathing");
    const Json run = Look()["run"];
    EXPECT_EQ(run.Get<float>("health"), run.Get<float>("max_health"));
}

}  // namespace
}  // namespace app
