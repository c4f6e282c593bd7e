/*
 * Plays effects on test time and checks how many particles are alive and how often the systems
 * stop. The fixture makes each system on an object of its own and counts every stop in one shared
 * counter. Time passes only through the frame helpers, so the tests pick moments clearly before or
 * after a birth or a death.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/particles/Emitters.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Make(ParticleSystem::Settings settings, SceneObject* parent = nullptr) {
        auto& system = SceneObject::Create("Effect", parent).Add<ParticleSystem>(std::move(settings));
        // Every system made here adds to the same counter, so a test with a parent and a child
        // counts the stops of both.
        system.Stopped.Subscribe(this, [this] { ++Stops; });
        return system;
    }

    int Stops = 0;
};

TEST_F(ParticleSystemTest, PlaysUntilItsLastParticleDiesAndCanBePlayedAgain) {
    // The first five live from 0 to 0.3 s and the other two from 0.5 to 0.8 s. The checks fall
    // near 0, 0.4, 0.6 and 0.9 s, so the second one meets the empty gap between the bursts.
    auto& system = Make({.Emitters = {{.Burst = 5, .Lifetime = 0.3f}, {.Burst = 2, .Delay = 0.5f, .Lifetime = 0.3f}}});
    for (int round = 1; round <= 2; ++round) {
        RunFrames(1);
        EXPECT_EQ(system.ParticleCount(), 5u);
        RunFor(0.4);
        EXPECT_EQ(system.ParticleCount(), 0u);
        EXPECT_TRUE(system.IsPlaying()) << "a burst is still to come";
        RunFor(0.2);
        EXPECT_EQ(system.ParticleCount(), 2u);
        RunFor(0.3);
        EXPECT_TRUE(system.IsStopped());
        EXPECT_EQ(Stops, round);
        system.Play();
    }
}

TEST_F(ParticleSystemTest, EmitsAlikeAtAnyFrameRate) {
    for (const int fps : {10, 60, 144}) {
        Fps = fps;
        auto& steady = Make({.Emitters = {{.Rate = 30, .Lifetime = 9}}, .Duration = 1});
        auto& looping = Make({.Emitters = {{.Burst = 3, .Lifetime = 9}}, .Duration = 0.6f, .IsLooping = true});
        auto& travelling = Make({.Emitters = {{.RatePerDistance = 2, .Lifetime = 9}}, .IsLooping = true});
        for (int frame = 0; frame <= 2 * fps; ++frame) {
            // The first place is set before the first frame, so the leap from the origin to 500
            // must not emit. Only the 20 units driven afterwards count, and at 2 per unit they
            // give 40.
            travelling.Object().SetPosition({500 + 10.f * frame / fps, 0, 0});
            RunFrames(1);
        }
        EXPECT_NEAR(steady.ParticleCount(), 30, 1) << fps;
        // Two seconds hold the loop starts at 0, 0.6, 1.2 and 1.8 s: four bursts of 3.
        EXPECT_EQ(looping.ParticleCount(), 12u) << fps;
        EXPECT_NEAR(travelling.ParticleCount(), 40, 1) << fps;
    }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnAndPauseFreezesThem) {
    auto& system = Make({.Emitters = {{.Rate = 60, .Lifetime = 0.5f}}, .IsLooping = true});
    RunFor(1);
    const size_t count = system.ParticleCount();
    system.Pause();
    RunFor(2);
    EXPECT_EQ(system.ParticleCount(), count);
    system.Play();
    EXPECT_TRUE(system.IsPlaying());

    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    RunFor(0.25);
    // Nothing new is born after the stop, so half a lifetime later about half of the particles are
    // left. The event waits for the last of them, which dies by 0.5 s.
    EXPECT_NEAR(system.ParticleCount(), count / 2, 2);
    EXPECT_EQ(Stops, 0);
    RunFor(0.3);
    EXPECT_EQ(Stops, 1);
}

TEST_F(ParticleSystemTest, PlaysItsChildrenAndWaitsForThemBeforeDestroyingItself) {
    const Ref parent = Make({.Emitters = {{.Burst = 1, .Lifetime = 0.1f}},
                             .PlaysOnEnable = false,
                             .WhenStopped = ParticleSystem::Ending::Destroy});
    const Ref child = Make({.Emitters = {{.Burst = 1, .Lifetime = 1}}, .PlaysOnEnable = false}, &parent->Object());
    parent->Play();
    // The parent's own particle is dead by now, and only the child's, which lives to 1 s, keeps
    // the parent playing.
    RunFor(0.5);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 1u);
    RunFor(0.6);
    EXPECT_FALSE(parent);
}

TEST_F(ParticleSystemTest, AListenerMayPoolReplayOrDestroyIt) {
    auto& system = Make({.Emitters = {{.Burst = 4, .Lifetime = 0.1f}}});
    const Ref object = system.Object();
    // The numbers rely on the listener from Make, subscribed first, having counted this stop
    // already. Stop 1 switches the object off, stop 2 replays from inside the event, and stop 3
    // destroys the object.
    system.Stopped.Subscribe(this, [&] {
        if (Stops == 1) object->SetActive(false);
        if (Stops == 2) system.Play();
        if (Stops == 3) object->Destroy();
    });
    RunFor(1);
    EXPECT_EQ(Stops, 1);
    object->SetActive(true);
    RunFor(1);
    EXPECT_EQ(Stops, 3);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, ARestartKeepsThePaceAndASwitchedOffChildStaysOut) {
    auto& parent = Make({.Emitters = {{.Burst = 5, .Lifetime = 1}}});
    auto& child = Make({.Emitters = {{.Burst = 3, .Lifetime = 1}}, .PlaysOnEnable = false}, &parent.Object());
    child.SetEnabled(false);
    parent.Restart();
    RunFor(0.8);
    EXPECT_EQ(parent.ParticleCount(), 5u) << "the new burst lives its whole second";
    EXPECT_EQ(child.ParticleCount(), 0u);
    RunFor(0.3);
    EXPECT_EQ(Stops, 1) << "a child that is off does not hold its parent back";
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    // This is the first draw of a fresh world. The restarted world must give it again, although an
    // explosion has used random numbers in between.
    const float expected = Random::Value();
    RestartWorld();
    Make({.Emitters = emitters::Explosion(Colors::White, 3)});
    RunFor(1);
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace engine
