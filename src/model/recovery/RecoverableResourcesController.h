#pragma once

#include "engine/async/Task.h"
#include "model/counters/CountService.h"
#include "model/recovery/RecoverableResourceConfig.h"

namespace model {

class TimerModel;

/// Refills resources while the game runs, and credits at start the time that it was closed.
class RecoverableResourcesController : public Tracked {
public:
    RecoverableResourcesController(CountService& countService, const RecoverableResourcesContainer& container,
                                   IDataService& dataService, SceneLoadService& sceneLoadService);

    /// A countdown to the item's next refill started, and ends after that many seconds.
    Event<CountableItemId, float> RecoveringStarted;
    /// An append filled the item.
    Event<CountableItemId> RecoveringCanceled;

private:
    void CreditOfflineTime(const RecoverableResourceConfig& resource);
    void RestartRefills();
    bool IsFull(const RecoverableResourceConfig& resource) const;
    Task Heartbeat();
    Task Refill(RecoverableResourceConfig resource);

    CountService& _countService;
    const RecoverableResourcesContainer& _recoverableResourcesContainer;
    TimerModel& _timerModel;
    /// The offline seconds that made no whole refill; they shorten the first countdown.
    std::map<CountableItemId, float> _leftRecoveringTime;
    TaskScope _heartbeat;
    TaskScope _refills;
};

}  // namespace model
