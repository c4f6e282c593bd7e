#include "kit/core/UIResizer.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tween.h"

namespace kit {

void UIResizer::SetupCanvas(std::function<void()> onComplete) {
    const Vec2 screen = Screen::Get().Size();
    const float height = std::max(1.0f, screen.y / screen.x / BaseScreenRatio) * BaseCanvasHeight;
    Object().Require<Canvas>().SetReferenceResolution({BaseCanvasWidth, height});
    if (onComplete) Tweens::DelayedCall(this, 0, std::move(onComplete));
}

void UIResizer::OnCreate() {
    Screen::Get().Resized.Subscribe(this, [this] { SetupCanvas(); });
}

}  // namespace kit
