#include <vector>

#include "engine/canvas/graphics/Image.h"
#include "engine/core/Time.h"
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
    EXPECT_NEAR(Element.LocalScale().x, 1.8f, 0.01);
    button.Click();
    EXPECT_EQ(Element.LocalScale().x, 2);
    RunFrames(7);
    EXPECT_NEAR(Element.LocalScale().x, 1.8f, 0.01) << "the first squash no longer pulls at it";
    RunFrames(20);
    EXPECT_EQ(Element.LocalScale(), Vec3(2));
}

TEST_F(EffectsTest, APulseLoopsUntilItIsDisabled) {
    auto& pulse = Element.Add<PulseEffect>();
    RunFrames(180);
    EXPECT_NEAR(Element.LocalScale().x, 2.5f, 0.01);
    pulse.SetEnabled(false);
    RunFrames(10);
    EXPECT_EQ(Element.LocalScale().x, 2);
}

TEST_F(EffectsTest, AShakeWaitsRepeatsAndLeavesTheObjectInItsPlace) {
    const Vec3 place = Element.LocalPosition();
    Element.Add<ShakeEffect>({.ShakeStrength = Vec2(20)});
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
    Element.SetActive(true);
    RunFrames(30);
    EXPECT_EQ(Element.LocalPosition(), place) << "shown again at once, it rests before it shakes anew";
}

TEST_F(EffectsTest, APopInGrowsFromALittleSmallerEachTimeItIsShown) {
    Element.Add<PopInEffect>();
    for (int shown = 0; shown < 2; ++shown) {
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
    const auto x = [&streak] { return RectOf(streak).AnchoredPosition().x; };
    // From beyond one side of its parent to beyond the other.
    EXPECT_EQ(x(), -70);
    RunFrames(21);
    EXPECT_NEAR(x(), 0, 5);
    RunFrames(30);
    EXPECT_EQ(x(), 70);
    RunFrames(100);
    EXPECT_EQ(x(), 70);
    RunFrames(21);
    EXPECT_LT(x(), -40);
}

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

}  // namespace
}  // namespace ui
