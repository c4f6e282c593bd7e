/*
 * Sends text commands to a launched game and checks the replies: a malformed line must come back
 * with an error and cost no frame, and time spent in the background must move the wall clock
 * alone.
 */
#include "engine/core/Time.h"
#include "support/GameTest.h"

namespace app {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, AWrongCommandIsRefusedAndLetsNoTimePass) {
    Launch();
    for (const char* line : {"fly", "wait", "wait -1", "wait nan", "wait 1 2", "tap nothing/here", "tap 1", "stick 2 0",
                             "drag 0 0 1 1", "shot /no/such/folder/a.png"}) {
        const Json reply = Try(line);
        EXPECT_FALSE(reply.Get<bool>("ok")) << line;
        EXPECT_NE(reply.Get<std::string>("error"), "");
    }
    EXPECT_EQ(Time::FrameCount(), 0u);
}

TEST_F(DriverTest, InTheBackgroundOnlyTheWallClockMoves) {
    Launch();
    const int64_t start = Time::UtcTicks();
    Do("background");
    // UTC ticks must grow by exactly 3600 seconds' worth while game time stays at 0.
    Do("wait 3600");
    Do("foreground");
    EXPECT_EQ(Time::UtcTicks() - start, 3600 * Time::TicksPerSecond);
    EXPECT_EQ(Time::Now(), 0);
}

}  // namespace
}  // namespace app
