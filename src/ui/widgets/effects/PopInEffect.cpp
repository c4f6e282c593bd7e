/*
 * Each enable restarts an unscaled tween from 0.85 to 1, which overshoots before it settles.
 */
#include "ui/widgets/effects/PopInEffect.h"

namespace ui {

void PopInEffect::OnEnable() {
    constexpr float StartScale = 0.85f;
    constexpr float Duration = 0.25f;
    _tween.Kill();
    Object().SetLocalScale(StartScale);
    _tween = Tweens::Scale(Object(), 1, Duration).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace ui
