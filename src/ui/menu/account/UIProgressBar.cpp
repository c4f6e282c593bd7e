/*
 * Animates the filling and, if there is a text, a count beside it, both over the same duration.
 * When the count ends on a full bar, the text set for that case replaces the numbers.
 */
#include "ui/menu/account/UIProgressBar.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/text/TextAnimationOps.h"
#include "foundation/text/TextUtils.h"

namespace ui {

void UIProgressBar::SetProgressBar(float appendedAmount, float currentValue, float maxValue, float duration,
                                   std::function<void()> onComplete) {
    // Nothing is stored either, so CurrentValue and MaxValue keep their old values, and onComplete
    // is not called.
    if (!IsActiveAndEnabled()) return;
    _currentValue = currentValue;
    _maxValue = maxValue;
    if (_settings.Text) {
        const auto toText = [maxValue](double value) {
            return TextUtils::ToShortString(value) + " / " + TextUtils::ToShortString(maxValue);
        };
        _counter.Restart(TextAnimationOps::DOCustomCounter(_settings.Text, currentValue - appendedAmount, currentValue,
                                                           duration, toText, [this] { OnCustomCounterComplete(); }));
    }
    _fillTween.Kill();
    // A maximum of 0 counts as full, which also avoids the division; 30 of 120 fills 0.25.
    _fillTween = Tweens::Fill(*_settings.Filling, maxValue > 0 ? currentValue / maxValue : 1, duration)
                     .OnComplete(std::move(onComplete));
}

void UIProgressBar::OnCustomCounterComplete() {
    // Below the maximum the numbers stay as they are.
    if (_currentValue < _maxValue || !_settings.Text) return;
    if (!_onFillingTextKey.empty()) {
        _settings.Text->SetTerm(_onFillingTextKey);
    } else if (!_onFillingText.empty()) {
        _settings.Text->SetText(_onFillingText);
    }
}

}  // namespace ui
