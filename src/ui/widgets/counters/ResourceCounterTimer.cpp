/*
 * Shows a countdown for one resource, driven by the controller's events. A start event shows the
 * timer and restarts the ticking task; a cancel event stops the task and hides the timer. Events
 * for other items are ignored.
 */
#include "ui/widgets/counters/ResourceCounterTimer.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "foundation/text/TextAnimationOps.h"

namespace ui {

void ResourceCounterTimer::Inject(Container& container) {
    _recoverableResourcesController = container.Resolve<RecoverableResourcesController>();
    _settings.EnergyTimerParent->SetActive(false);
}

void ResourceCounterTimer::OnEnable() {
    _recoverableResourcesController->RecoveringStarted.Subscribe(this, &ResourceCounterTimer::InitTimer);
    _recoverableResourcesController->RecoveringCanceled.Subscribe(this, &ResourceCounterTimer::StopTimer);
}

void ResourceCounterTimer::OnDisable() {
    _ticking.Cancel();
    // Null until Inject has run.
    if (!_recoverableResourcesController) return;
    _recoverableResourcesController->RecoveringStarted.Unsubscribe(this);
    _recoverableResourcesController->RecoveringCanceled.Unsubscribe(this);
}

void ResourceCounterTimer::InitTimer(CountableItemId itemId, float time) {
    if (itemId != _settings.ItemId) return;
    _settings.EnergyTimerParent->SetActive(true);
    // The fraction is dropped: 59.8 counts from 59.
    _ticking.Restart(CountDown(static_cast<int>(time)));
}

void ResourceCounterTimer::StopTimer(CountableItemId itemId) {
    if (itemId != _settings.ItemId) return;
    _ticking.Cancel();
    _settings.EnergyTimerParent->SetActive(false);
}

Task ResourceCounterTimer::CountDown(int seconds) {
    // Measured from the start, so that late frames do not add up.
    const double start = Time::Now();
    // Each pass shows what is left at the end of its second, so 3 gives 00:02, 00:01, 00:00. Zero
    // or less still gets one pass.
    for (int tick = 1; tick <= std::max(seconds, 1); ++tick) {
        _settings.EnergyTimer->SetText(TextAnimationOps::FormatInterval(std::max(seconds - tick, 0), "mm:ss"));
        // If the first wait ends 0.1 s late, the second lasts 0.9 s.
        co_await Delay(start + tick - Time::Now());
    }
}

}  // namespace ui
