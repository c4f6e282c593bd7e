/*
 * Polls the button each frame and, when its pressed state flips, plays a short bounce: a press
 * scales to 0.9, 0.95 and 0.9, a release to 1, 0.95 and 1.
 */
#include "services/consent/GdprButtonScaler.h"

#include "engine/canvas/controls/Control.h"
#include "engine/tween/Tween.h"

namespace services {

void GdprButtonScaler::OnUpdate() {
    SceneObject& button = Object();
    if (button.Require<Control>().IsPressed() == _isPressed) return;
    _isPressed = !_isPressed;

    const float restingScale = _isPressed ? 0.9f : 1;
    // A quick release would otherwise leave two sequences driving one scale.
    Tweens::Kill(&button);
    Sequence(&button)
        .Append(Tweens::Scale(button, restingScale, 0.05f))
        .Append(Tweens::Scale(button, 0.95f, 0.1f))
        .Append(Tweens::Scale(button, restingScale, 0.1f));
}

}  // namespace services
