/*
 * Turns requests into at most one read per frame, then animates from the old number to the new
 * one. A count runs first and a pulse follows it. Rest ends both and writes the final number, so
 * each update starts from a clean text.
 */
#include "ui/equipment/stats/StatText.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/text/TextAnimationOps.h"
#include "foundation/text/TextUtils.h"

namespace ui {

void StatText::RequestUpdate() {
    if (!_updating.IsRunning()) _updating.Run(UpdateDelayed());
}

void StatText::Stop() {
    _updating.Cancel();
    Rest();
}

Task StatText::UpdateDelayed() {
    co_await NextFrame();
    // The new value is read before the old one is swapped out, and Rest already shows the new one.
    UpdateView(std::exchange(_value, _readValue()));
}

void StatText::UpdateView(float previous) {
    Rest();
    // An equal value stops here, so a false hasRisen later does mean a fall.
    if (_settings.UpdateAnimationDuration == 0 || previous == _value) return;
    _counting.Run(TextAnimationOps::DOCustomCounter(
        _settings.Text, previous, _value, _settings.UpdateAnimationDuration,
        [](double number) { return TextUtils::ToShortString(number); },
        [this, previous] { OnCounterComplete(previous < _value); }));
}

void StatText::OnCounterComplete(bool hasRisen) {
    Text& text = *_settings.Text;
    const float duration = _settings.EndAnimationDuration;
    // Two yoyo loops go out and back: at 0.15 seconds each, the pulse takes 0.3.
    Tweens::Scale(text.Object(), hasRisen ? 1.2f : 0.9f, duration).SetEase(Ease::OutCubic).SetLoops(2, LoopType::Yoyo);
    Tweens::Tint(text, hasRisen ? _settings.BaseTextIncreaseColor : _settings.BaseTextDecreaseColor, duration)
        .SetEase(Ease::OutCubic)
        .SetLoops(2, LoopType::Yoyo);
}

void StatText::Rest() {
    _counting.Cancel();
    Text& text = *_settings.Text;
    Tweens::Kill(&text);
    Tweens::Kill(&text.Object());
    text.Object().SetLocalScale(1);
    text.SetColor(_settings.BaseTextDefColor);
    text.SetText(TextUtils::ToShortString(_value));
}

}  // namespace ui
