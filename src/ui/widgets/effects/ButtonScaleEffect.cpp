/*
 * Squashes the object on a click and brings it back, spending half of ScalingDuration on each way,
 * in unscaled time.
 */
#include "ui/widgets/effects/ButtonScaleEffect.h"

namespace ui {

void ButtonScaleEffect::OnEnable() {
    _settings.Button->Clicked.Subscribe(this, &ButtonScaleEffect::Scale);
}

void ButtonScaleEffect::OnDisable() {
    if (_settings.Button) _settings.Button->Clicked.Unsubscribe(this);
}

void ButtonScaleEffect::Scale() {
    _scalingTween.Kill();
    // A click during the motion starts again from the source size, so repeated squashes do not add
    // up.
    Object().SetLocalScale(_sourceLocalScale);
    const Vec3 squashed(Vec2(_sourceLocalScale) * _settings.ScaleMultiplier, 0);
    const float half = _settings.ScalingDuration / 2;
    _scalingTween = Sequence(this)
                        .Append(Tweens::Scale(Object(), squashed, half).SetEase(Ease::OutCubic))
                        .Append(Tweens::Scale(Object(), _sourceLocalScale, half).SetEase(Ease::OutCubic))
                        .SetUnscaled();
}

}  // namespace ui
