/*
 * Plays six short runs on two alternating levels and counts the menu's objects after each, so that
 * whatever a run leaves behind shows up as growth.
 */
#include "support/RaceTest.h"

namespace app {
namespace {

using RepeatedRunsTest = RaceTest;

TEST_F(RepeatedRunsTest, TheMenuHasAsManyObjectsAfterEachRunAsAfterTheSecond) {
    std::vector<int> objects;
    for (int run = 0; run < 6; ++run) {
        StartRace(run % 2 == 0 ? LevelId::City : LevelId::Desert);
        Car().Health().AppendBlocks(10'000);
        Do("autoplay 25");
        for (int tries = 0; tries < 20 && !CanTap("hud/pause"); ++tries) Do("autoplay 0.5");
        Tap("hud/pause");
        Tap("PauseDialog/exit");
        Tap("ExitDialog/exit");
        RunFor(5);
        ASSERT_EQ(Look().Get<std::string>("scene"), "MainMenu");
        objects.push_back(Look().Get<int>("objects"));
    }
    // The second count is the baseline, taken once both levels have been played; counts three to
    // six may not exceed it.
    EXPECT_THAT(std::vector(objects.begin() + 2, objects.end()), testing::Each(testing::Le(objects[1])));
}

}  // namespace
}  // namespace app
