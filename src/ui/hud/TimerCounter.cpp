#include "ui/hud/TimerCounter.h"

#include "engine/di/Container.h"
#include "foundation/text/TextAnimationOps.h"
#include "model/counters/CountService.h"

namespace ui {

void TimerCounter::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
    _pauseService->Register(this);
    _timerCountableItem = container.Resolve<CountService>()[_settings.TimerItem];
    _timerCountableItem->ResetCountable();
    _ticking.Run(Tick());
}

void TimerCounter::OnDestroy() {
    if (_pauseService) _pauseService->UnRegister(this);
}

Task TimerCounter::Tick() {
    // Each tick is due by the first, so that the frames' lengths do not add up to a drift.
    for (double due = Time::Now() + 1;; ++due) {
        if (!_isPaused) {
            _timerCountableItem->Append(1, CountableChangerId::Timer, false);
            const auto seconds = static_cast<int64_t>(_timerCountableItem->Amount());
            _settings.TxtCounter->SetText(TextAnimationOps::FormatInterval(seconds, "mm:ss"));
        }
        co_await Delay(due - Time::Now());
    }
}

}  // namespace ui
