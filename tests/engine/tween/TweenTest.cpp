/*
 * Runs tweens for a known time and compares the place of one target object with a place worked out
 * by hand. The moves are linear unless a test changes that, so the expected x is plain proportion.
 * Later tests cover sequences, shakes, the ease curves, and how pausing, killing and completing
 * reach callbacks and waiting tasks.
 */
#include "engine/tween/Tween.h"

#include "engine/async/Task.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween MoveX(float to, float duration) { return Tweens::Move(Object, {to, 0, 0}, duration).SetEase(Ease::Linear); }
    float X() const { return Object.Position().x; }

    SceneObject& Object = SceneObject::Create("Target");
};

TEST_F(TweenTest, LoopsDelaysAndSpeedsGiveTheRightPlaceAfterAWhile) {
    // Each move goes from 0 to 4 in 1 s and is read at 1.25 s. With the delay, a quarter of
    // OutQuad is done: 4 * (1 - 0.75 * 0.75) = 1.75. The loops are a quarter into their second
    // pass: 1 from the start, 3 on the way back, or 4 + 1 = 5. By speed, the 1 means one unit a
    // second.
    const std::vector<std::pair<std::function<void(Tween)>, float>> cases{
        {[](Tween) {}, 4},
        {[](Tween tween) { tween.SetDelay(1).SetEase(Ease::OutQuad); }, 1.75f},
        {[](Tween tween) { tween.SetLoops(Tween::Forever); }, 1},
        {[](Tween tween) { tween.SetLoops(2, LoopType::Yoyo); }, 3},
        {[](Tween tween) { tween.SetLoops(3, LoopType::Incremental); }, 5},
        {[](Tween tween) { tween.SetSpeedBased(); }, 1.25f},
    };
    for (const auto& [setUp, expected] : cases) {
        // The endless loop of an earlier case would otherwise go on moving the object.
        Tweens::Kill(&Object);
        Object.SetPosition({});
        setUp(MoveX(4, 1));
        RunFor(1.25);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
}

TEST_F(TweenTest, ASequenceStartsEachStepWhereTheLastEndedAndRepeats) {
    std::string calls;
    Sequence(this)
        .Append(MoveX(2, 0.5f))
        .AppendCallback([&] { calls += 'c'; })
        .AppendInterval(0.5f)
        .Append(MoveX(6, 1))
        .SetLoops(2)
        .OnComplete([&] { calls += '.'; });
    // One pass lasts 2 s: 0.5 to reach 2, 0.5 of rest, then 1 to reach 6. The fourth reading falls
    // where the passes meet and must show the new start, 0. The last one shows the final end, 6.
    for (const float expected : {2.f, 2.f, 4.f, 0.f, 2.f, 2.f, 4.f, 6.f}) {
        RunFor(0.5);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
    EXPECT_EQ(calls, "cc.");
}

TEST_F(TweenTest, ASequenceOutlivesTheTargetOfOneStep) {
    bool hasEnded = false;
    // The move is built while its target is alive, and the callback then destroys that target
    // before the move's turn. The sequence must still run to its end.
    Sequence(this).AppendCallback([&] { Object.Destroy(); }).Append(MoveX(1, 1)).OnComplete([&] { hasEnded = true; });
    RunFor(1);
    EXPECT_TRUE(hasEnded);
}

TEST_F(TweenTest, AnUnscaledShakeEndsWhereItBeganWhileTimeStandsStill) {
    Time::SetScale(0);
    const Tween shake = Tweens::ShakePosition(Object, Vec3(1), 0.5f).SetUnscaled();
    RunFor(0.1);
    EXPECT_NE(Object.Position(), Vec3(0));
    RunFor(0.5);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(Object.Position(), Vec3(0));
}

TEST_F(TweenTest, AShakeSwingsAsFarAsItsStrengthAndNoFurther) {
    // Only x has a strength, so y must not stir at all.
    Tweens::ShakePosition(Object, {0.5f, 0, 0}, 1);
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        widest = std::max(widest, std::abs(X()));
        EXPECT_EQ(Object.Position().y, 0);
    }
    EXPECT_GT(widest, 0.2f);
    EXPECT_LE(widest, 0.5f);
}

TEST(EaseTest, EachFamilyGivesItsInOutAndInOutFormsFromOneCurve) {
    // Each family's "in" form at a half.
    const std::pair<Ease, float> families[] = {
        {Ease::InSine, 0.2929f},  {Ease::InQuad, 0.25f},    {Ease::InCubic, 0.125f},       {Ease::InQuart, 0.0625f},
        {Ease::InExpo, 0.03125f}, {Ease::InBack, -0.0877f}, {Ease::InElastic, -0.015625f}, {Ease::InBounce, 0.234375f}};
    for (const auto& [in, half] : families) {
        // Relies on each family's three forms standing next to each other in the enum, in this
        // order.
        const auto out = static_cast<Ease>(static_cast<int>(in) + 1),
                   inOut = static_cast<Ease>(static_cast<int>(in) + 2);
        EXPECT_NEAR(Evaluate(in, 0.5f), half, 1e-4f) << static_cast<int>(in);
        // "Out" is "in" turned round, and "in-out" is both at half size. For InQuad, 0.25 at a
        // half gives 0.75 for "out", then 0.125 at a quarter and 0.875 at three quarters for
        // "in-out".
        EXPECT_NEAR(Evaluate(out, 0.5f), 1 - half, 1e-4f) << static_cast<int>(in);
        EXPECT_NEAR(Evaluate(inOut, 0.25f), half / 2, 1e-4f) << static_cast<int>(in);
        EXPECT_NEAR(Evaluate(inOut, 0.75f), 1 - half / 2, 1e-4f) << static_cast<int>(in);
        for (const Ease ease : {in, out, inOut}) {
            EXPECT_EQ(Evaluate(ease, 0), 0);
            EXPECT_EQ(Evaluate(ease, 1), 1);
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
}

TEST_F(TweenTest, KillingATargetsTweensLeavesTheStepsOfANewSequence) {
    Sequence(this).Append(MoveX(2, 1));
    // No frame has run yet, but the step already belongs to its sequence, so killing by target
    // passes it over.
    Tweens::Kill(&Object);
    RunFor(1);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, APauseHoldsItWhereItIsAndATaskHearsHowItEnded) {
    Tween move = MoveX(4, 1);
    RunFor(0.25);
    move.Pause();
    RunFor(1);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    move.Play();
    RunFor(0.5);
    EXPECT_NEAR(X(), 3, 1e-3f);

    std::vector<bool> endings;
    TaskScope scope;
    // A lambda's captures stay in the lambda and are not copied into the coroutine's frame, so
    // this one must outlive every task it starts.
    const auto watch = [&endings](Tween tween) -> Task { endings.push_back(co_await tween); };
    scope.Run(watch(move));
    scope.Run(watch(MoveX(0, 5).SetDelay(1)));
    // The flag completes the tweens and does not drop them. The first jumps to 4 and then the
    // second, still in its delay, to 0, so the order shows in the final place. Both tasks hear
    // true.
    Tweens::Kill(&Object, true);
    RunFrames(1);
    EXPECT_EQ(X(), 0) << "the later tween was completed last";
    EXPECT_THAT(endings, testing::ElementsAre(true, true));
    Tween killed = MoveX(9, 1);
    scope.Run(watch(killed));
    // Killed without completing, the tween leaves the object where it stands and its task hears
    // false.
    killed.Kill();
    RunFor(1);
    EXPECT_THAT(endings, testing::ElementsAre(true, true, false));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ItMayCompleteItselfFromItsOwnUpdate) {
    int endings = 0;
    Tween move = MoveX(4, 1);
    // Completing from inside the update must not let that same update complete the tween a second
    // time.
    move.OnUpdate([&] { move.Complete(); }).OnComplete([&] { ++endings; });
    RunFrames(2);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace engine
