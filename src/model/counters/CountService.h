#pragma once

#include <deque>

#include "model/counters/CountableItem.h"

namespace foundation {
class SceneLoadService;
}
namespace kit {
class IDataService;
}

namespace model {

class CountServiceModel;

/// Holds the ledger of every countable item, and saves them after each change.
class CountService : public Tracked {
public:
    CountService(IDataService& data, const CountableItemsContainer& countableItemsContainer,
                 SceneLoadService& sceneLoadService);

    /// Throws for an item that is not configured.
    CountableItem& Get(CountableItemId id);
    CountableItem& Get(const CountableItemConfig& itemConfig) { return Get(itemConfig.Id); }
    CountableItem& operator[](CountableItemId id) { return Get(id); }
    CountableItem& operator[](const CountableItemConfig& itemConfig) { return Get(itemConfig); }
    /// In the order of the configuration.
    std::deque<CountableItem>& CountableItems() { return _countableItems; }

    /// Writes the totals without waiting for the saving interval: for what the player has paid for.
    void SaveImmediate();

    Event<const CountableAmountChangedEventArgs&> AnyAppended;
    Event<const CountableAmountChangedEventArgs&> AnySpent;

private:
    void SaveModel();

    CountServiceModel& _model;
    std::deque<CountableItem> _countableItems;
};

}  // namespace model
