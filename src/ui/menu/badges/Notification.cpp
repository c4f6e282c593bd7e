/*
 * Shows or hides a sign and keeps it wobbling while visible. The last request is remembered apart
 * from the outcome, so one held back by the tutorial takes effect when a sequence completes.
 */
#include "ui/menu/badges/Notification.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"

namespace ui {

void Notification::Inject(Container& container) {
    _tutorController = container.Resolve<TutorController>();
    _tutorController->SequenceCompleted.Subscribe(this, [this] { SetVisibility(_isDue); });
}

void Notification::SetVisibility(bool isVisible) {
    _isDue = isVisible;
    _isVisible = isVisible && CanBeVisible();
    _animationSequence.Kill();
    // The killed wobble may have left the sign tilted.
    _sign->SetLocalRotation(NoRotation);
    _sign->SetLocalScale(_isVisible ? 1 : 0);
    if (_isVisible) _animationSequence = Wobble();
    VisibilityChanged.Raise();
}

Tween Notification::Wobble() {
    // The pause is drawn once per wobble and repeats with every loop. The turn lasts 10 x 0.08 =
    // 0.8 seconds and the pulse 2 x 0.4 = 0.8, so they end together.
    return Sequence(this)
        .AppendInterval(static_cast<float>(Random::Range(1, 5)))
        .Append(
            Tweens::LocalRotate(*_sign, Euler(0, 0, 15), 0.08f).SetLoops(10, LoopType::Yoyo).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(*_sign, 1.2f, 0.4f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutCubic))
        .SetLoops(Tween::Forever);
}

void NotificationSource::OnEnable() {
    Watch(&_listener.emplace());
    // Events report only changes, so the present state has to be asked for once.
    Refresh();
}

}  // namespace ui
