/*
 * Sets the canvas's reference resolution at creation and again whenever the screen is resized.
 */
#include "foundation/screenfit/CanvasResizer.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"

namespace foundation {

void CanvasResizer::SetupCanvas() {
    const Vec2 screen = Screen::Get().Size();
    // A 1080 by 2400 screen gives 2.222 / 1.778 = 1.25 and so a height of 1600; wider screens stay
    // at 1280.
    const float tallness = std::max(1.f, screen.y / screen.x / BaseScreenRatio);
    Object().Require<Canvas>().SetReferenceResolution({BaseCanvasWidth, tallness * BaseCanvasHeight});
}

void CanvasResizer::OnCreate() {
    Screen::Get().Resized.Subscribe(this, &CanvasResizer::SetupCanvas);
    SetupCanvas();
}

}  // namespace foundation
