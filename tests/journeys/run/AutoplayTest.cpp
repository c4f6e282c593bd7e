/*
 * Checks which reason the autoplay command gives for stopping: "NoRun" outside a race, "Time" when
 * its seconds run out, "Revive" or "Result" when a dialog is left to the caller. Tests bring the
 * game to a state, then compare the "until" field of the reply.
 */
#include "engine/core/Time.h"
#include "support/RaceTest.h"

namespace app {
namespace {

class AutoplayTest : public RaceTest {
protected:
    std::string Autoplay(double seconds) { return Do(fmt::format("autoplay {}", seconds)).Get<std::string>("until"); }
};

TEST_F(AutoplayTest, OutsideARunItSoonGivesUp) {
    EXPECT_EQ(Autoplay(3600), "NoRun");
    // Though asked for 3600 seconds, the command must return before the clock reaches 30.
    EXPECT_LT(Time::Now(), 30);
}

TEST_F(AutoplayTest, ItClosesThePauseAndTakesCards) {
    StartRace(LevelId::Desert);
    Tap("hud/pause");
    EXPECT_EQ(Autoplay(15), "Time");
    EXPECT_GT(Car().CurrentEntity().UpgradesCount(), 0);
}

TEST_F(AutoplayTest, ItLeavesTheReviveAndTheResultToItsCaller) {
    StartQuietRace();
    Car().Health().Kill(DamageDealerType::Enemy);
    EXPECT_EQ(Autoplay(60), "Revive");
    Tap("ReviveDialog/close");
    EXPECT_EQ(Autoplay(60), "Result");
}

TEST_F(AutoplayTest, ItSitsThroughTheVideoOfAReviveAndPlaysOn) {
    StartQuietRace();
    Car().Health().Kill(DamageDealerType::Enemy);
    ASSERT_EQ(Autoplay(60), "Revive");
    Tap("ReviveDialog/ad");
    EXPECT_EQ(Autoplay(10), "Time");
    EXPECT_FALSE(Car().IsDead());
}

}  // namespace
}  // namespace app
