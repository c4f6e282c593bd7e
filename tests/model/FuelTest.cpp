/*
 * Runs the launched game through simulated seconds and checks how fuel refills, by reading the
 * fuel counter or the timer's saved record. Most of the flow is launch, set a known amount, let
 * time pass, compare. Planted saves go in between a world restart and the next launch, because the
 * launch is what reads them.
 */
#include "ModelTest.h"
#include "foundation/scenes/SceneLoadService.h"
#include "model/recovery/RecoverableResourcesController.h"

namespace model {
namespace {

using enum CountableItemId;
using testing::HasSubstr;

class FuelTest : public ModelTest {
protected:
    // Refills take minutes; coarse frames are enough to see them.
    FuelTest() { Fps = 10; }

    const RecoverableResourceConfig& Config() const { return Resolve<RecoverableResourcesContainer>()[Fuel]; }

    void SetFuel(float amount) const {
        // Append adds to what is there, so the launch grant has to be cleared first for the
        // counter to end at exactly this amount.
        Counter(Fuel).ResetCountable();
        Counter(Fuel).Append(amount);
    }
};

TEST_F(FuelTest, WhileThePlayerWaitsFuelComesBackAStepAtATimeUpToItsLimitHoweverOftenTheMenuOpens) {
    Launch();
    const auto [item, step, seconds, limit] = Config();
    // Two steps short leaves room for two refills: with a step of 1 and a limit of 30 the counter
    // goes 28, 29, 30.
    SetFuel(limit - 2 * step);
    // A second menu visit must not start a second refill, which would show below as two steps
    // after one wait.
    for (int visit = 0; visit < 2; ++visit) Resolve<SceneLoadService>().SceneLoaded.Raise("MainMenu");
    RunFor(seconds - 1);
    EXPECT_EQ(Counter(Fuel).Amount(), limit - 2 * step);
    RunFor(2);
    EXPECT_EQ(Counter(Fuel).Amount(), limit - step);
    RunFor(seconds);
    EXPECT_EQ(Counter(Fuel).Amount(), limit);
    RunFor(2 * seconds);
    EXPECT_EQ(Counter(Fuel).Amount(), limit) << "a full tank stays at its limit";

    ASSERT_TRUE(Counter(Fuel).TrySpendResource(step));
    RunFor(seconds + 1);
    EXPECT_EQ(Counter(Fuel).Amount(), limit) << "a spent step comes back a whole wait later";
}

TEST_F(FuelTest, AFirstVisitThatEndsBeforeItsFirstHeartbeatLeavesATimerThatReads) {
    Launch();
    RunFor(0.5);
    Relaunch(10);
    EXPECT_FALSE(WasLogged("Corrupted data for [TimerModel]"));
    EXPECT_EQ(ReadSave("TimerModel").Get<int64_t>("_exitTime"), 0);
}

TEST_F(FuelTest, ANegativeSavedTimeIsSetAsideAndCreditsNothing) {
    Launch();
    RunFor(2.1);
    // Two is well under the limit, so a wrongly credited refill would show.
    SetFuel(2);
    RunFor(2.1);
    RestartWorld(10);
    WriteSave("TimerModel", R"({"_exitTime":-5,"_enterTime":10})");
    Launch();
    EXPECT_TRUE(WasLogged("Corrupted data for [TimerModel]"));
    EXPECT_EQ(Counter(Fuel).Amount(), 2);
}

TEST_F(FuelTest, EveryRefillFigureMustBePositive) {
    Launch();
    const auto read = [](int amount, int time, int limit) {
        return Json::Parse(
                   fmt::format(R"({{"Fuel": {{"RecoverAmount": {}, "RecoverTime": {}, "RecoverLimitAmount": {}}}}})",
                               amount, time, limit))
            .As<RecoverableResourcesContainer>();
    };
    EXPECT_EQ(read(1, 120, 30)[Fuel].RecoverLimitAmount, 30);
    // Each row spoils one figure of the valid set read above.
    for (const auto& [amount, time, limit] : {std::tuple{0, 120, 30}, {1, 0, 30}, {1, 120, 0}, {1, -5, 30}}) {
        EXPECT_THAT([&] { read(amount, time, limit); },
                    testing::ThrowsMessage<JsonError>(HasSubstr("must be positive")))
            << amount << " " << time << " " << limit;
    }
}

}  // namespace
}  // namespace model
