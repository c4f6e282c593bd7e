/*
 * Slides the uv rectangle from corner (0, 0) to (1, 1) at an unchanged size. On a repeating
 * texture a shift by one whole unit looks the same, which hides the jump between loops.
 */
#include "foundation/view/UVImageMover.h"

#include "engine/tween/Tween.h"

namespace foundation {

void UVImageMover::OnStart() {
    const auto moveTo = [image = _settings.RawImage, size = _settings.RawImage->UvRect().Size()](Vec2 corner) {
        image->SetUvRect({corner, corner + size});
    };
    moveTo(Vec2(0));
    Tweens::Value(&Object(), Vec2(0), Vec2(1), _settings.LoopDuration, moveTo)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

}  // namespace foundation
