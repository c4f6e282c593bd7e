/*
 * Turns the held pointer's x into the shared value: a quarter of the width gives -0.5.
 */
#include "gameplay/player/input/UIHorizontalInput.h"

#include "foundation/math/MathExt.h"

namespace gameplay {

void UIHorizontalInput::OnPointerHeld(Vec2 position) {
    const float width = Object().Require<RectTransform>().ScreenRect().Size().x;
    _horizontal = MathExt::Map(position.x / width, 0, 1, -1, 1);
}

}  // namespace gameplay
