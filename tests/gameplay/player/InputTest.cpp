/*
 * Feeds axes, keys and a finger into the input classes and checks the direction or steering value
 * that comes out.
 */
#include "gameplay/player/input/StandaloneInputService.h"
#include "gameplay/player/input/UIHorizontalInput.h"
#include "support/CanvasTest.h"

namespace gameplay {
namespace {

using SteeringInputTest = CanvasTest;

TEST_F(SteeringInputTest, KeysWinOverTheJoystickOnTheirOwnAxisOnly) {
    Input::Get().SetAxis("Horizontal", 0.3f);
    Input::Get().SetAxis("Vertical", 0.4f);
    Input::Get().Feed().SetKey(Key::Down, true);
    RunFrames(1);
    EXPECT_EQ(StandaloneInputService().Direction(), Vec2(0.3f, -1));
}

TEST_F(SteeringInputTest, TheStripFollowsTheFingerUpToItsEdgeAndLetsGo) {
    // The box spans x from 0 to 400 with its middle at 200, so 100 gives (100 - 200) / 200 = -0.5,
    // while 600 would give 2 and is held at 1.
    Box(Root, {0, 0}, {400, 200}).Add<UIHorizontalInput>();
    Press({100, 100});
    EXPECT_FLOAT_EQ(UIHorizontalInput::Horizontal(), -0.5f);
    MoveTo({600, 100});
    EXPECT_EQ(UIHorizontalInput::Horizontal(), 1);
    Release();
    EXPECT_EQ(UIHorizontalInput::Horizontal(), 0);
}

}  // namespace
}  // namespace gameplay
