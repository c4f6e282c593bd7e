/*
 * Refills resources over time, both while the game runs and for the time it was closed. The
 * constructor stamps the start, credits the closed time and then runs one Refill task per
 * resource, while the heartbeat keeps renewing the exit time from which the next start measures
 * its gap. _leftRecoveringTime hands seconds from the credit to the first countdown.
 */
#include "model/recovery/RecoverableResourcesController.h"

#include "engine/core/Time.h"
#include "foundation/scenes/SceneId.h"
#include "foundation/scenes/SceneLoadService.h"
#include "kit/data/IDataService.h"
#include "model/recovery/TimerModel.h"

namespace model {

RecoverableResourcesController::RecoverableResourcesController(CountService& countService,
                                                               const RecoverableResourcesContainer& container,
                                                               IDataService& dataService,
                                                               SceneLoadService& sceneLoadService)
    : _countService(countService),
      _recoverableResourcesContainer(container),
      _timerModel(dataService.Models().Resolve<TimerModel>()) {
    sceneLoadService.SceneLoaded.Subscribe(this, [this](const std::string& sceneName) {
        // A new menu's counter learns of its countdown only when one starts.
        if (sceneName == EnumName(SceneId::MainMenu)) RestartRefills();
    });
    // Must come before the credit, which measures from the saved exit time to this new enter time.
    // The heartbeat waits before its first write, so it does not move the exit time in between.
    _timerModel.SaveEnterTime();
    _heartbeat.Run(Heartbeat());
    for (const RecoverableResourceConfig& resource : container.AllRecoverableResources) {
        CreditOfflineTime(resource);
        // Subscribed after the credit, so the credit itself raises no RecoveringCanceled here. The
        // handler holds a reference into the container, whose list must therefore neither change
        // nor go away while this controller lives.
        countService[*resource.CountableItemConfig].Appended.Subscribe(this, [this, &resource] {
            if (IsFull(resource)) RecoveringCanceled.Raise(resource.CountableItemConfig->Id);
        });
    }
    RestartRefills();
}

void RecoverableResourcesController::CreditOfflineTime(const RecoverableResourceConfig& resource) {
    // A clock that was set back gives a negative span, which counts as no time at all.
    const int64_t wholeSeconds = std::max<int64_t>(_timerModel.GetOfflineTime(), 0) / Time::TicksPerSecond;
    const auto seconds = static_cast<float>(wholeSeconds);
    CountableItem& item = _countService[*resource.CountableItemConfig];
    _leftRecoveringTime[item.Id()] = std::fmod(seconds, resource.RecoverTime);
    const float room = resource.RecoverLimitAmount - item.Amount();
    // An item above its limit keeps its surplus. With a limit of 50 and an amount of 60 the room
    // is -10, and the append below would take 10 away.
    if (room <= 0) return;
    item.Append(std::min(seconds / resource.RecoverTime * resource.RecoverAmount, room), CountableChangerId::Recovery);
}

void RecoverableResourcesController::RestartRefills() {
    // Without this each return to the menu would add a second set of tasks, and every item would
    // refill twice as fast.
    _refills.Cancel();
    for (const auto& resource : _recoverableResourcesContainer.AllRecoverableResources) _refills.Run(Refill(resource));
}

bool RecoverableResourcesController::IsFull(const RecoverableResourceConfig& resource) const {
    // Amounts can be fractional, so both sides are rounded: 4.6 of 5 already counts as full.
    return std::nearbyint(_countService[*resource.CountableItemConfig].Amount()) >=
           std::nearbyint(resource.RecoverLimitAmount);
}

Task RecoverableResourcesController::Heartbeat() {
    constexpr double Interval = 2;
    while (true) {
        // The saved exit time trails the real end by about this interval at most, even when the
        // process is killed.
        co_await Delay(Interval);
        _timerModel.SaveExitTime();
    }
}

Task RecoverableResourcesController::Refill(RecoverableResourceConfig resource) {
    CountableItem& item = _countService[*resource.CountableItemConfig];
    // Gives whoever is being created in this frame the time to subscribe.
    co_await NextFrame();
    while (true) {
        // No countdown runs while the item is full; one starts once something is spent.
        co_await WaitWhile([&] { return IsFull(resource); });
        // The exchange uses the leftover up: with a RecoverTime of 60 and 20 seconds left over,
        // the first countdown takes 40 and the following ones 60.
        const float seconds = resource.RecoverTime - std::exchange(_leftRecoveringTime[item.Id()], 0.f);
        RecoveringStarted.Raise(item.Id(), seconds);
        co_await Delay(seconds);
        item.Append(resource.RecoverAmount, CountableChangerId::Recovery);
    }
}

}  // namespace model
