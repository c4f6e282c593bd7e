/*
 * Checks players that run a list of timed steps on scene objects, and a shaker that moves an
 * object and puts it back. Tests start a player, let simulated time pass and compare the object
 * with the value its curve has at that moment. The rest covers what happens when a run is cut
 * short: by a stop, an exception, a destroyed target or a restart.
 */
#include "engine/core/Time.h"
#include "engine/feedback/Feedbacks.h"
#include "engine/feedback/PositionShaker.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class FeedbackTest : public EngineTest {
protected:
    SceneObject& Card = SceneObject::Create("Card");
};

TEST_F(FeedbackTest, PlaysItsStepsInTimeAndEndsOnTheirLastValues) {
    int calls = 0;
    auto& player = Card.Add<FeedbackPlayer>(
        {.Steps = {feedbacks::Scale(Card, {{0, 0}, {1, 2}}, 1), feedbacks::Call([&] { ++calls; }).After(0.75f)},
         .UsesUnscaledTime = true});
    // With game time standing still, the steps can advance on unscaled time alone.
    Time::SetScale(0);
    player.Play();
    // The first value is applied by Play itself, before a frame has run.
    EXPECT_EQ(Card.LocalScale().x, 0);
    RunFor(0.5);
    EXPECT_NEAR(Card.LocalScale().x, 1, 0.01f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(player.IsPlaying());
    RunFor(0.6);
    // After 1.1 seconds the last frame has overshot the one-second step, yet the scale ends on
    // exactly the curve's last value.
    EXPECT_EQ(Card.LocalScale().x, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    RunFor(0.5);
    EXPECT_NEAR(Card.LocalScale().x, 1, 0.01f) << "played again from the start";
    RunFor(0.6);
    EXPECT_EQ(calls, 2);
}

TEST_F(FeedbackTest, ParticlesStopAfterTheirTimeOrRunOnWithoutOne) {
    const auto sparksFor = [](std::optional<float> duration) -> ParticleSystem& {
        SceneObject& object = SceneObject::Create("Sparks");
        // PlaysOnEnable is off, so that the feedback step is what starts the particles.
        auto& sparks =
            object.Add<ParticleSystem>({.Emitters = {{.Rate = 10}}, .IsLooping = true, .PlaysOnEnable = false});
        object.Add<FeedbackPlayer>({.Steps = {feedbacks::Particles(sparks, duration)}}).Play();
        return sparks;
    };
    const ParticleSystem& timed = sparksFor(0.5f);
    const ParticleSystem& endless = sparksFor(std::nullopt);
    RunFor(0.4);
    EXPECT_TRUE(timed.IsPlaying());
    EXPECT_FALSE(endless.Object().Get<FeedbackPlayer>()->IsPlaying()) << "its part is over at once";
    RunFor(0.2);
    EXPECT_FALSE(timed.IsPlaying());
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(FeedbackTest, StoppingEndsWhatItStartedAndSkipsTheRest) {
    auto& sparks = Card.Add<ParticleSystem>({.Emitters = {{.Rate = 10}}, .IsLooping = true, .PlaysOnEnable = false});
    auto& player = Card.Add<FeedbackPlayer>(
        {.Steps = {feedbacks::Particles(sparks), feedbacks::Move(Card, {0, 4, 0}, {{0, 0}, {0.5f, 1}, {1, 0}}, 1),
                   feedbacks::Call([] { ADD_FAILURE(); }).After(0.8f)}});
    player.Play();
    RunFor(0.5);
    EXPECT_TRUE(sparks.IsPlaying());
    // Halfway through, the curve is at its peak of 1, so the offset is the full 4.
    EXPECT_NEAR(Card.LocalPosition().y, 4, 0.01f);
    player.Stop();
    // Runs well past 0.8 seconds, when the call would have failed the test had Stop left it
    // waiting.
    RunFor(1);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(Card.LocalPosition().y, 0);
}

TEST_F(FeedbackTest, AFailingStepDoesNotKeepItPlaying) {
    auto& player = Card.Add<FeedbackPlayer>(
        {.Steps = {feedbacks::Call([] { throw std::runtime_error("Broken"); }), feedbacks::Hold(0.2f)}});
    player.Play();
    RunFor(0.3);
    EXPECT_FALSE(player.IsPlaying());
    // One error in 0.3 seconds shows that the step is not tried again in each frame.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(FeedbackTest, AStepWhoseTargetIsGoneLeavesItAndPlaysOn) {
    // Functions rather than finished steps, because each round needs a step bound to its own new
    // target.
    const std::function<Feedback(SceneObject&)> steps[] = {
        [](SceneObject& target) { return feedbacks::Scale(target, {{0, 0}, {1, 2}}, 1); },
        [](SceneObject& target) { return feedbacks::Move(target, {0, 4, 0}, {{0, 0}, {1, 1}}, 1); }};
    for (const auto& step : steps) {
        SceneObject& target = SceneObject::Create("Target");
        int calls = 0;
        auto& player = SceneObject::Create("Player").Add<FeedbackPlayer>(
            {.Steps = {step(target), feedbacks::Call([&] { ++calls; }).After(0.5f)}});
        player.Play();
        RunFor(0.2);
        // Goes at 0.2 seconds, midway through a one-second step; the call due at 0.5 must still
        // come.
        target.Destroy();
        RunFor(0.5);
        EXPECT_EQ(calls, 1);
        RunFor(0.5);
        EXPECT_FALSE(player.IsPlaying());
    }
}

TEST_F(FeedbackTest, AShakeRestartedMidwayStillReturnsItsTarget) {
    Card.SetLocalPosition({1, 2, 3});
    auto& shaker = Card.Add<PositionShaker>({.MainDirection = {0, 0, -1}});
    shaker.StartShaking();
    RunFrames(1);
    EXPECT_LT(Card.LocalPosition().z, 2.95f);
    // The card is off its place now. Taking this shifted position as the one to return to would
    // leave it displaced for good.
    shaker.StartShaking();
    RunFor(1);
    EXPECT_LT(glm::distance(Card.LocalPosition(), Vec3(1, 2, 3)), 1e-5f);

    shaker.StartShaking();
    RunFrames(2);
    // No frame runs before the check, so switching off has to put the card back at once.
    shaker.SetEnabled(false);
    EXPECT_LT(glm::distance(Card.LocalPosition(), Vec3(1, 2, 3)), 1e-5f) << "switched off midway";
}

}  // namespace
}  // namespace engine
