/*
 * Keeps a one-second loop going from injection on and adds to a countable item at each tick, while
 * the pause service switches the counting on and off.
 */
#pragma once

#include "engine/canvas/text/Text.h"
#include "foundation/pause/PauseService.h"
#include "model/counters/CountableItem.h"

namespace ui {

/// The run's clock: counts the unpaused seconds into a countable item, and shows them.
class TimerCounter final : public Component, public IPauseHandler {
public:
    struct Settings {
        Ref<Text> TxtCounter;
        CountableItemId TimerItem = CountableItemId::Time;
    };
    explicit TimerCounter(const Settings& settings) : _settings(settings) {}

    // The loop itself goes on through a pause; its ticks are just not counted.
    void SetPaused(bool isPaused) override { _isPaused = isPaused; }
    // Only Inject starts the loop, so nothing here sets the clock going again after this.
    void Stop() { _ticking.Cancel(); }

private:
    void Inject(Container& container) override;
    void OnDestroy() override;
    Task Tick();

    Settings _settings;
    Ref<CountableItem> _timerCountableItem;
    Ref<PauseService> _pauseService;
    bool _isPaused = false;
    TaskScope _ticking{this};
};

}  // namespace ui
