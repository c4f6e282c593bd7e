/*
 * Sets up the canvas through the base class, then schedules any callback with zero delay.
 */
#include "kit/core/UIResizer.h"

#include "engine/tween/Tween.h"

namespace kit {

void UIResizer::SetupCanvas(std::function<void()> onComplete) {
    CanvasResizer::SetupCanvas();
    if (onComplete) Tweens::DelayedCall(this, 0, std::move(onComplete));
}

}  // namespace kit
