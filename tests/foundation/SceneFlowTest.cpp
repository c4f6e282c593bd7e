/*
 * Checks how scene loading and pausing work together. The fixture is itself the loading curtain:
 * its half-second animations and the loader's events write into one list, so their order can be
 * compared. The second half covers the pause clock, and handlers that register, leave, die or
 * pause again while they are being told.
 */
#include "engine/scene/Scenes.h"
#include "foundation/pause/PauseService.h"
#include "foundation/scenes/SceneLoadService.h"
#include "support/EngineTest.h"

namespace foundation {
namespace {

using testing::ElementsAre;

struct RaceRoot : SceneRoot {};

struct Handler : Tracked, IPauseHandler {
    void SetPaused(bool isPaused) override {
        // Recorded before the hook runs, so the letters keep their order even when the hook pauses
        // again and this handler is called from within.
        Told += isPaused ? 'P' : 'C';
        if (Then) Then(isPaused);
    }

    std::string Told;
    std::function<void(bool)> Then;
};

class SceneFlowTest : public EngineTest, public ILoadingCurtain {
protected:
    SceneFlowTest() {
        const Template root = Template::Define("Root", [this](SceneObject& object) {
            object.Add<RaceRoot>();
            // Reads the clock while the new scene's objects are being built. The starting value of
            // -1 cannot be mistaken for a reading.
            ClockWhileBuilding = Pause.TimeSinceLevelLoadWithoutPauseTime();
        });
        World::Get<Scenes>().Add({.Name = "Menu"});
        World::Get<Scenes>().Add({.Name = "Race", .Objects = {root}});
        Loader.LoadSceneRequestReceived.Subscribe(this, [this] { Steps.push_back("requested"); });
        Loader.LoadCurtainShown.Subscribe(this, [this] { Steps.push_back("shown"); });
        Loader.SceneLoaded.Subscribe(this, [this](const std::string& name) { Steps.push_back(name); });
        Loader.LoadCurtainHidden.Subscribe(this, [this] { Steps.push_back("hidden"); });
    }

    Task Show() override { return Animate("closed"); }
    Task Hide() override { return Animate("opened"); }
    Task Animate(std::string end) {
        co_await Delay(0.5);
        Steps.push_back(end);
    }

    SceneLoadService Loader{this};
    PauseService Pause;
    std::vector<std::string> Steps;
    float ClockWhileBuilding = -1;
};

TEST_F(SceneFlowTest, ALoadRaisesItsEventsInOrderAndCarriesItsArgument) {
    Loader.LoadScene("Race", 7, true);
    RunFor(2);
    // "closed" before "shown" proves that the loader waits for the curtain to close. "hidden",
    // however, is raised before the opening animation has ended.
    EXPECT_THAT(Steps, ElementsAre("requested", "closed", "shown", "Race", "hidden", "opened"));
    EXPECT_THAT(Loader.TryGetArgs<int>(), testing::Pointee(7));
    EXPECT_TRUE(Loader.TryGetSceneRoot<RaceRoot>());

    Steps.clear();
    // Without the curtain neither animation runs, but the events for shown and hidden are still
    // raised.
    Loader.LoadScene("Menu", {}, false);
    RunFor(2);
    EXPECT_THAT(Steps, ElementsAre("requested", "shown", "Menu", "hidden"));
    EXPECT_FALSE(Loader.TryGetSceneRoot<SceneRoot>());
    EXPECT_FALSE(Loader.TryGetArgs<int>());
    // Asking for an argument that was not passed gives null and also logs an error, which has to
    // be collected here.
    EXPECT_THAT(TakeErrors(), ElementsAre("Requested not existing args."));
}

TEST_F(SceneFlowTest, ASecondRootIsRefusedAndLeavesTheFirstInPlace) {
    const RaceRoot& first = SceneObject::Create("First").Add<RaceRoot>();
    // The refused root must not clear the first one's place when it is destroyed.
    SceneObject::Create("Second").Add<RaceRoot>().Destroy();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("two or more SceneRoot")));
    EXPECT_EQ(Loader.TryGetSceneRoot<RaceRoot>(), &first);
}

TEST_F(SceneFlowTest, TheClockLeavesOutFinishedPausesAndRestartsWithEachScene) {
    RunFor(10);
    Pause.Pause();
    RunFor(3);
    EXPECT_EQ(Pause.DeltaTime() + Pause.FixedDeltaTime(), 0);
    // A pause still going on is counted: 10 + 3. Once it is over, its 3 s are taken out again.
    EXPECT_NEAR(Pause.TimeSinceLevelLoadWithoutPauseTime(), 13, 0.01);
    Pause.Continue();
    EXPECT_NEAR(Pause.TimeSinceLevelLoadWithoutPauseTime(), 10, 0.01);
    EXPECT_NEAR(Pause.GetTimeInLastPause(), 3, 0.01);

    // The pause is carried into the new scene, whose clock already reads 0 while its objects are
    // built. After Continue, the time spent paused there is taken out too, which leaves about 0.
    Pause.Pause();
    Loader.LoadScene("Race", {}, false);
    RunFor(1);
    EXPECT_EQ(ClockWhileBuilding, 0);
    EXPECT_TRUE(Pause.IsPaused());
    Pause.Continue();
    EXPECT_NEAR(Pause.TimeSinceLevelLoadWithoutPauseTime(), 0, 0.01);
}

TEST_F(SceneFlowTest, HandlersMayComeGoAndDieWhileTheyAreTold) {
    Handler leaver, next, removed, late;
    auto doomed = std::make_unique<Handler>();
    // Told first, this one removes itself and one handler still waiting its turn, and destroys
    // another. Neither of those two may be called.
    leaver.Then = [&](bool) {
        Pause.UnRegister(leaver);
        Pause.UnRegister(removed);
        doomed.reset();
    };
    next.Then = [&](bool isPaused) {
        // Registered while Continue is being told, so it must not hear that same Continue.
        if (!isPaused) Pause.Register(late);
    };
    for (Handler* handler : {&leaver, &next, doomed.get(), &removed}) Pause.Register(handler);

    Pause.Pause();
    // A second Pause or Continue in a row changes nothing, and no one is told again.
    Pause.Pause();
    Pause.Continue();
    Pause.Continue();
    EXPECT_THAT((std::array{leaver.Told, next.Told, removed.Told, late.Told}), ElementsAre("P", "PC", "", ""));
}

TEST_F(SceneFlowTest, NobodyIsToldToGoOnAfterAHandlerHasPausedAgain) {
    Handler first, second;
    first.Then = [&](bool isPaused) {
        if (!isPaused) Pause.Pause();
    };
    Pause.Register(first);
    Pause.Register(second);
    Pause.Pause();
    Pause.Continue();
    EXPECT_TRUE(Pause.IsPaused());
    // The first handler pauses again from inside Continue, and that inner call tells the second
    // one 'P'. The outer Continue must then stop, or the second would hear 'C' last while the game
    // is paused.
    EXPECT_EQ(second.Told, "PP");
}

}  // namespace
}  // namespace foundation
