/*
 * Checks when coroutine tasks run, wait, finish and are cancelled, with the frames that a test
 * runs as their clock. The fixture's small coroutines append to one shared trace or count steps,
 * and a test compares that record after an exact number of frames. Tasks run in scopes, which can
 * cancel them, and a second task that awaits the first one's handle reports how it ended. The
 * spaces in the trace are part of the expected strings.
 */
#include "engine/async/Task.h"

#include "engine/core/OnExit.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TaskTest : public EngineTest {
protected:
    TaskOf<int> Answer() {
        co_await Delay(0.5);
        co_return 42;
    }

    Task Ask() {
        // Runs when the coroutine's locals are destroyed, at its normal end as well as on
        // cancellation, so the trace shows both.
        const OnExit cleanUp([this] { Trace += " cleaned"; });
        Trace += "asked";
        const int answer = co_await Answer();
        Trace += " " + std::to_string(answer);
    }

    // Takes the address of the test's pointer, so that the task can destroy the very scope it runs
    // in. It still runs on to its next wait and ends there, even though that wait's condition is
    // already true.
    Task CancelItself(std::unique_ptr<TaskScope>* scope) {
        co_await NextFrame();
        scope->reset();
        Trace += "ran on";
        co_await WaitUntil([] { return true; });
        Trace += " too far";
    }

    Task Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Task Watch(TaskHandle child) {
        // The result is true when the child ran to its end, and false when it was cancelled or
        // threw.
        const bool hasCompleted = co_await child;
        Trace += hasCompleted ? " completed" : " cancelled";
    }

    Task CountSteps() {
        // Has no end of its own. The count goes up after each wait, so it holds the steps that
        // have really passed.
        for (;; ++Steps) co_await NextPhysicsStep();
    }

    Task Sleep(TimeMode mode) { co_await Delay(1, mode); }

    Task Pauses() {
        co_await WaitUntil([] { return true; });
        Trace += "a";
        co_await Delay(0);
        Trace += "b";
    }

    std::string Trace;
    int Steps = 0;
    // Declared last and so destroyed first: tasks that end with it can still write to the trace.
    TaskScope Scope;
};

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitAndTakesItsChildsResult) {
    // The inner call runs first, so Ask has already written to the trace when the watcher starts.
    Scope.Run(Watch(Scope.Run(Ask())));
    // Half a second is 30 frames here: after 29 the answer is still out, and the next one brings
    // it.
    RunFrames(29);
    EXPECT_EQ(Trace, "asked");
    RunFrames(1);
    EXPECT_EQ(Trace, "asked 42 cleaned completed");
}

TEST_F(TaskTest, CancellingEndsItAtItsWaitAndAWatcherCanTell) {
    // A scope apart from the watcher's, so that cancelling the one leaves the other running.
    TaskScope other;
    Scope.Run(Watch(other.Run(Ask())));
    other.Cancel();
    // The clean-up happens within Cancel, before another frame; the watcher reports in the frames
    // that follow.
    EXPECT_EQ(Trace, "asked cleaned");
    RunFor(1);
    EXPECT_EQ(Trace, "asked cleaned cancelled");
}

TEST_F(TaskTest, EndsWithItsOwnerAndARestartLeavesOnlyTheNewOne) {
    SceneObject& owner = SceneObject::Create("Owner");
    TaskScope owned(&owner);
    owned.Run(Ask());
    owner.Destroy();
    RunFor(1);
    EXPECT_EQ(Trace, "asked cleaned");
    EXPECT_FALSE(owned.IsRunning());

    Trace.clear();
    Scope.Run(Ask());
    Scope.Restart(Ask());
    EXPECT_TRUE(Scope.IsRunning());
    RunFor(1);
    // The first task is cleaned up before the second one starts, hence no space between the two
    // parts.
    EXPECT_EQ(Trace, "asked cleanedasked 42 cleaned");
    EXPECT_FALSE(Scope.IsRunning());
}

TEST_F(TaskTest, AMetConditionGoesOnAtOnceAndEvenNoDelayWaitsAFrame) {
    Scope.Run(Pauses());
    EXPECT_EQ(Trace, "a");
    RunFrames(1);
    EXPECT_EQ(Trace, "ab");
}

TEST_F(TaskTest, MayDestroyItsOwnScope) {
    auto scope = std::make_unique<TaskScope>();
    scope->Run(CancelItself(&scope));
    RunFrames(3);
    EXPECT_EQ(Trace, "ran on");
}

TEST_F(TaskTest, AnExceptionIsLoggedAndEndsOnlyItsTask) {
    Scope.Run(Watch(Scope.Run(Fail())));
    RunFrames(2);
    EXPECT_EQ(Trace, " cancelled");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom"));
}

TEST_F(TaskTest, OnlyRealDelaysPassWhileTimeStandsStill) {
    Time::SetScale(0);
    // Both sleep for one second, and the two seconds run below would be enough for either if its
    // clock moved.
    const TaskHandle scaled = Scope.Run(Sleep(TimeMode::Scaled)), real = Scope.Run(Sleep(TimeMode::Real));
    RunFor(2);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(TaskTest, ASecondHoldsFiftyStepsAtAnyFrameRateAndAStallOnlyAFew) {
    Scope.Run(CountSteps());
    for (const int fps : {30, 60, 120}) {
        Fps = fps;
        RunFor(1);
        // Reads the count and sets it back to zero for the next rate. At 30 frames a second a
        // frame holds 1.67 steps, so the remainder must carry over.
        EXPECT_EQ(std::exchange(Steps, 0), 50) << fps;
    }
    // Ten seconds in one tick would be 500 steps at that rate; a stall is cut short instead of
    // being caught up.
    World::Current().Tick(10);
    EXPECT_LE(Steps, 5);
}

}  // namespace
}  // namespace engine
