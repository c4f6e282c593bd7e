#include "engine/core/Time.h"
#include "support/CanvasTest.h"
#include "ui/widgets/effects/ButtonScaleEffect.h"
#include "ui/widgets/effects/PulseEffect.h"
#include "ui/widgets/effects/ShakeEffect.h"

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
}

}  // namespace
}  // namespace ui
