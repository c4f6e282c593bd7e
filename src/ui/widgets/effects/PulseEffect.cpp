/*
 * Swings the scale between its size at creation and a multiple of it, taking half of LoopDuration
 * each way.
 */
#include "ui/widgets/effects/PulseEffect.h"

namespace ui {

void PulseEffect::OnEnable() {
    Rest();
    _pulseTween = Tweens::Scale(Object(), Vec3(_sourceLocalScale * _settings.Multiplier, 0), _settings.LoopDuration / 2)
                      .SetEase(Ease::OutQuad)
                      .SetLoops(Tween::Forever, LoopType::Yoyo)
                      .SetUnscaled();
}

void PulseEffect::Rest() {
    // Killed first, or the tween would overwrite the reset.
    _pulseTween.Kill();
    Object().SetLocalScale(Vec3(_sourceLocalScale, 0));
}

}  // namespace ui
