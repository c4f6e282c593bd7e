/*
 * Drives the widget effects on a box frame by frame and compares its scale, position and alpha
 * with values worked out from the easing curves. Checks count frames at 60 a second, so 15 frames
 * are a quarter of a second. The earlier tests look at chosen moments: the start, a turning point,
 * the rest after it. The last one walks a table of curves, in which `Start` attaches an effect and
 * gives a reader, and `Expected` works out the value for the same time through `Leg` or
 * `BackAndForth`.
 */
#include <deque>
#include <vector>

#include "engine/canvas/graphics/Image.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "support/CanvasTest.h"
#include "ui/widgets/effects/ButtonScaleEffect.h"
#include "ui/widgets/effects/PopInEffect.h"
#include "ui/widgets/effects/PulseEffect.h"
#include "ui/widgets/effects/Reaction.h"
#include "ui/widgets/effects/ShakeEffect.h"
#include "ui/widgets/effects/ShineEffect.h"

namespace ui {
namespace {

/// The effects must go on while the game's time stands still.
class EffectsTest : public CanvasTest {
protected:
    EffectsTest() {
        Time::SetScale(0);
        // A scale other than 1 tells the effects that return to the scale they found, such as the
        // pulse, from those that set their own, such as the pop-in, which ends at 1.
        Element.SetLocalScale(2);
    }

    SceneObject& Element = Box(Root, {}, {100, 100});
};

TEST_F(EffectsTest, ASecondClickRestartsTheSquashFromTheRecordedScale) {
    auto& button = Element.Add<Button>();
    Element.Add<ButtonScaleEffect>({.Button = button});
    RunFrames(1);
    button.Click();
    RunFrames(7);
    // Seven frames are 0.117 s, just short of the turning point at 0.125 s, so the scale is all
    // but at its lowest, 2 - 0.2.
    EXPECT_NEAR(Element.LocalScale().x, 1.8f, 0.01);
    button.Click();
    // The click itself puts the scale back, before a frame runs. A squash that took 1.8 for its
    // start would press deeper and return to the wrong size.
    EXPECT_EQ(Element.LocalScale().x, 2);
    RunFrames(7);
    EXPECT_NEAR(Element.LocalScale().x, 1.8f, 0.01) << "the first squash no longer pulls at it";
    RunFrames(20);
    EXPECT_EQ(Element.LocalScale(), Vec3(2));
}

TEST_F(EffectsTest, ASquashSlowsIntoThePressAndSlowsBackOutOfIt) {
    auto& button = Element.Add<Button>();
    Element.Add<ButtonScaleEffect>({.Button = button});
    RunFrames(1);
    button.Click();
    constexpr float Half = 0.125f;
    for (int frame = 1; frame <= 15; ++frame) {
        RunFrames(1);
        // Frame 7, at 0.117 s, is still on the way down. Frame 8, at 0.133 s, is 0.067 of the way
        // back, where OutCubic gives 0.187 and the scale is 1.8 + 0.2 * 0.187 = 1.837.
        const float time = static_cast<float>(frame) / 60;
        // Each half starts fast and comes slowly to its end.
        const float expected = time <= Half ? 2 - 0.2f * Evaluate(Ease::OutCubic, time / Half)
                                            : 1.8f + 0.2f * Evaluate(Ease::OutCubic, (time - Half) / Half);
        EXPECT_NEAR(Element.LocalScale().x, expected, 0.002) << "frame " << frame;
    }
}

TEST_F(EffectsTest, APulseLoopsUntilItIsDisabled) {
    auto& pulse = Element.Add<PulseEffect>();
    // Three seconds end the third leg of one second, up, down and up, so the pulse is at its top.
    RunFrames(180);
    EXPECT_NEAR(Element.LocalScale().x, 2.5f, 0.01);
    pulse.SetEnabled(false);
    RunFrames(10);
    EXPECT_EQ(Element.LocalScale().x, 2);
}

TEST_F(EffectsTest, AShakeWaitsRepeatsAndLeavesTheObjectInItsPlace) {
    const Vec3 place = Element.LocalPosition();
    Element.Add<ShakeEffect>({.ShakeStrength = Vec2(20)});
    // Each turn lasts 60 frames and looks at its 20th, so the samples fall at 0.33, 1.33, 2.33 and
    // 3.33 s, in turn at rest and in a shake.
    for (const bool shakes : {false, true, false, true}) {
        RunFrames(20);
        EXPECT_EQ(Element.LocalPosition() != place, shakes);
        RunFrames(40);
    }
    RunFrames(80);
    ASSERT_NE(Element.LocalPosition(), place);
    Element.SetActive(false);
    RunFrames(120);
    EXPECT_EQ(Element.LocalPosition(), place);

    Element.SetActive(true);
    RunFrames(80);
    ASSERT_NE(Element.LocalPosition(), place);
    Element.SetActive(false);
    // No frame runs between hiding and showing, so the return to the place cannot rely on one
    // passing while the object is hidden.
    Element.SetActive(true);
    RunFrames(30);
    EXPECT_EQ(Element.LocalPosition(), place) << "shown again at once, it rests before it shakes anew";
}

TEST_F(EffectsTest, APopInGrowsFromALittleSmallerEachTimeItIsShown) {
    Element.Add<PopInEffect>();
    for (int shown = 0; shown < 2; ++shown) {
        // Read before a frame runs: the small scale is there as soon as the effect is added or the
        // object shown again, not one frame late.
        EXPECT_EQ(Element.LocalScale(), Vec3(0.85f));
        RunFrames(8);
        EXPECT_GT(Element.LocalScale().x, 0.95f);
        RunFrames(20);
        EXPECT_EQ(Element.LocalScale(), Vec3(1));
        Element.SetActive(false);
        Element.SetActive(true);
    }
}

TEST_F(EffectsTest, APopInShownAgainMidwayGrowsAsFullyAsTheFirstTime) {
    Element.Add<PopInEffect>();
    const auto watch = [this](int frames) {
        // The first value is read before any frame, so 20 frames give 21 values and the start of
        // the pop is compared too.
        std::vector<float> scales{Element.LocalScale().x};
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            scales.push_back(Element.LocalScale().x);
        }
        return scales;
    };
    const auto showAgain = [this] {
        Element.SetActive(false);
        Element.SetActive(true);
    };
    const std::vector<float> whole = watch(20);
    ASSERT_EQ(whole.back(), 1);
    showAgain();
    watch(6);
    // Hidden and shown again a tenth of a second into its pop.
    showAgain();
    EXPECT_THAT(watch(20), testing::Pointwise(testing::FloatNear(0.001f), whole))
        << "it grows frame by frame as before";
}

TEST_F(EffectsTest, AShineSweepsAcrossRestsAndSweepsAgain) {
    Time::SetScale(1);
    SceneObject& streak = Box(Element, {}, {20, 40}, "Streak");
    streak.Add<ShineEffect>();
    // The parent is 100 wide and the streak 20, so just outside it the streak's centre lies 50 +
    // 10 = 70 from the middle.
    const auto x = [&streak] { return RectOf(streak).AnchoredPosition().x; };
    // From beyond one side of its parent to beyond the other.
    EXPECT_EQ(x(), -70);
    RunFrames(21);
    EXPECT_NEAR(x(), 0, 5);
    RunFrames(30);
    EXPECT_EQ(x(), 70);
    RunFrames(100);
    EXPECT_EQ(x(), 70);
    // This makes 172 frames, 2.87 s. The second sweep began at 2.7 s and has come to about -51.
    RunFrames(21);
    EXPECT_LT(x(), -40);
}

// One reaction, the frames to run before the first look, and the scale and alpha expected then and
// once it has come to rest.
struct ReactionCase {
    Reaction::Motion Move;
    int MidFrames;
    float MidScale;
    float MidAlpha;
    float EndScale;
    float EndAlpha;
};

TEST_F(EffectsTest, EachReactionMovesItsOwnWayAndComesToRest) {
    using enum Reaction::Motion;
    // At 30 frames Present is holding 1.3, between its growth and its shrinking to 0. Burst is
    // looked at after 0 frames, so raising the event must by itself set the scale to 0.4 and the
    // alpha to 1.
    for (const auto& [move, midFrames, midScale, midAlpha, endScale, endAlpha] :
         {ReactionCase{None, 6, 2, 0.5f, 2, 0.5f},
          {Shake, 6, 2, 0.5f, 2, 0.5f},
          {Bounce, 6, 1.14f, 0.5f, 1, 0.5f},
          {Present, 30, 1.3f, 0.5f, 0, 0.5f},
          {Burst, 0, 0.4f, 1, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(move));
        SceneObject& element = Box(Root, {200, 200}, {100, 100});
        element.SetLocalScale(2);
        Image& picture = element.Add<Image>();
        picture.SetAlpha(0.5f);
        const Vec3 place = element.LocalPosition();
        Event<> happened;
        element.Add<Reaction>(happened, Reaction::Settings{.Move = move});
        happened.Raise();
        RunFrames(midFrames);
        EXPECT_NEAR(element.LocalScale().x, midScale, 0.02);
        EXPECT_EQ(picture.Alpha(), midAlpha);
        EXPECT_EQ(element.LocalScale().x, element.LocalScale().y);
        EXPECT_EQ(element.LocalPosition().y, place.y);
        EXPECT_EQ(element.LocalPosition().x != place.x, move == Shake);
        RunFrames(90);
        EXPECT_NEAR(element.LocalScale().x, endScale, 0.001);
        EXPECT_EQ(element.LocalPosition(), place);
        EXPECT_EQ(picture.Alpha(), endAlpha);
    }
}

/// How an effect moves, frame by frame, over its first seconds: `Measure` reads it, `Expected` is what it should read
/// that many seconds after it began.
struct EffectCurve {
    const char* Name;
    // Attaches the effect, raises the event if the effect waits for one, and returns the reader.
    // The reader refers to scene objects and may be called only while they exist.
    std::function<std::function<float()>(SceneObject&, Event<>&)> Start;
    std::function<float(float)> Expected;
    float Seconds;
};

/// One leg of a tween from `from` to `to` over `duration`, eased, `time` seconds in.
float Leg(float from, float to, float duration, Ease ease, float time) {
    // The clamp holds a leg at its ends: for Present's first leg of 0.25 s, at 0.5 s the ratio 2
    // becomes 1 and the value stays at 1.3.
    return from + (to - from) * Evaluate(ease, std::clamp(time / duration, 0.f, 1.f));
}

/// A tween that goes there and back again, forever.
float BackAndForth(float from, float to, float duration, Ease ease, float time) {
    // Odd legs run the same curve backwards. With legs of 1 s, 1.25 s is leg 1 with part 0.25, so
    // the ease is taken at 0.75.
    const auto cycle = static_cast<int>(time / duration);
    const float part = time / duration - static_cast<float>(cycle);
    return from + (to - from) * Evaluate(ease, cycle % 2 == 0 ? part : 1 - part);
}

TEST_F(EffectsTest, EachEffectEasesAlongItsOwnCurve) {
    Time::SetScale(1);
    const auto scale = [](SceneObject& element) { return [&element] { return element.LocalScale().x; }; };
    const auto react = [](Reaction::Motion move, bool alpha) {
        return [move, alpha](SceneObject& element, Event<>& happened) -> std::function<float()> {
            Image& picture = element.Add<Image>();
            element.Add<Reaction>(happened, Reaction::Settings{.Move = move});
            happened.Raise();
            if (alpha) return [&picture] { return picture.Alpha(); };
            return [&element] { return element.LocalScale().x; };
        };
    };
    using enum Reaction::Motion;
    // The shine's second sweep starts at 2.7 s, but its curve switches at 2.69, so that rounding
    // cannot put frame 162, which falls on 2.7 s, on the wrong side.
    const std::vector<EffectCurve> curves{
        {"a pulse",
         [&](SceneObject& element, Event<>&) {
             element.Add<PulseEffect>();
             return scale(element);
         },
         [](float t) { return BackAndForth(2, 2.5f, 1, Ease::OutQuad, t); }, 4.5f},
        {"a shine",
         [](SceneObject& element, Event<>&) -> std::function<float()> {
             SceneObject& streak = Box(element, {}, {20, 40}, "Streak");
             streak.Add<ShineEffect>();
             return [&streak] { return RectOf(streak).AnchoredPosition().x; };
         },
         [](float t) { return Leg(-70, 70, 0.7f, Ease::InOutSine, t > 2.69f ? t - 2.7f : t); }, 3.5f},
        {"a bounce", react(Bounce, false),
         [](float t) {
             return t < 0.11f ? Leg(1, 1.15f, 0.11f, Ease::OutQuad, t) : Leg(1.15f, 1, 0.11f, Ease::InQuad, t - 0.11f);
         },
         0.3f},
        {"a presentation", react(Present, false),
         [](float t) {
             return t < 0.75f ? Leg(2, 1.3f, 0.25f, Ease::OutBack, t) : Leg(1.3f, 0, 0.2f, Ease::InBack, t - 0.75f);
         },
         1},
        {"a burst", react(Burst, false), [](float t) { return Leg(0.4f, 1, 0.6f, Ease::OutCubic, t); }, 0.7f},
        {"a burst's fading", react(Burst, true), [](float t) { return Leg(1, 0, 0.6f, Ease::InQuad, t); }, 0.7f},
    };
    // A deque, since adding an event leaves the earlier ones where they are. A vector would move
    // them as it grew, while earlier reactions had been given references to them.
    std::deque<Event<>> events;
    for (const EffectCurve& curve : curves) {
        SCOPED_TRACE(curve.Name);
        SceneObject& element = Box(Root, {200, 200}, {100, 100});
        element.SetLocalScale(2);
        const std::function<float()> measure = curve.Start(element, events.emplace_back());
        for (int frame = 1; frame <= static_cast<int>(curve.Seconds * 60); ++frame) {
            RunFrames(1);
            const float time = static_cast<float>(frame) / 60;
            ASSERT_NEAR(measure(), curve.Expected(time), 0.01) << time << " s in";
        }
        element.SetActive(false);
    }
}

}  // namespace
}  // namespace ui
