/*
 * Tells a double tap from a single one by the hint's flag: OnClick either starts ShowLabel or,
 * while the flag is up, raises the event.
 */
#include "gameplay/enemies/boss/arena/DoubleClickArea.h"

#include "engine/canvas/CanvasTweens.h"

namespace gameplay {

void DoubleClickArea::OnEnable() {
    _settings.AfterFirstClickLabel->SetAlpha(0);
    _isLabelShown = false;
}

void DoubleClickArea::OnDisable() {
    Tweens::Kill(_settings.AfterFirstClickLabel.Get());
}

void DoubleClickArea::OnClick() {
    if (_isLabelShown) {
        DoubleClickDetected.Raise();
    } else {
        StartRoutine(ShowLabel());
    }
}

Task DoubleClickArea::ShowLabel() {
    _isLabelShown = true;
    FadeLabel(_settings.LabelNormalAlpha);
    co_await Delay(_settings.LabelDisappearingDelay);
    FadeLabel(0);
    // The flag falls as the fade-out begins, so a tap on the fading hint counts as a first one.
    _isLabelShown = false;
}

void DoubleClickArea::FadeLabel(float alpha) {
    constexpr float FadeTime = 0.5f;
    // Otherwise the fade-in and the fade-out could both drive the alpha.
    Tweens::Kill(_settings.AfterFirstClickLabel.Get());
    Tweens::Fade(*_settings.AfterFirstClickLabel, alpha, FadeTime);
}

}  // namespace gameplay
