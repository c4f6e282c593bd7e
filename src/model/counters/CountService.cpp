/*
 * Connects the countable items with their saved model. The items are restored from the model once,
 * and from then on each append, spend or reset copies all of them back and asks for a save.
 * Appends and spends are also passed on through one event for all items.
 */
#include "model/counters/CountService.h"

#include "foundation/scenes/SceneLoadService.h"
#include "kit/data/IDataService.h"
#include "model/counters/CountServiceModel.h"

namespace model {

CountService::CountService(IDataService& data, const CountableItemsContainer& countableItemsContainer,
                           SceneLoadService& sceneLoadService)
    : _model(data.Models().Resolve<CountServiceModel>()),
      _countableItems(_model.RestoreItems(countableItemsContainer)) {
    for (CountableItem& item : _countableItems) {
        item.Appended.Subscribe(this, [this](const CountableAmountChangedEventArgs& change) {
            // The model is updated before the event goes on, so listeners of AnyAppended find it
            // current.
            SaveModel();
            AnyAppended.Raise(change);
        });
        item.Spent.Subscribe(this, [this](const CountableAmountChangedEventArgs& change) {
            SaveModel();
            AnySpent.Raise(change);
        });
        item.Reset.Subscribe(this, &CountService::SaveModel);
        // A new scene clears only the in-race count. That count is not part of the saved model, so
        // no save follows.
        sceneLoadService.LoadSceneRequestReceived.Subscribe(&item, &CountableItem::ResetInRaceReceived);
    }
}

CountableItem& CountService::Get(CountableItemId id) {
    const auto found = std::ranges::find(_countableItems, id, &CountableItem::Id);
    if (found == _countableItems.end()) throw std::out_of_range("There is no countable item " + EnumName(id));
    return *found;
}

void CountService::SaveImmediate() {
    _model.SaveModelImmediate(_countableItems);
}

void CountService::SaveModel() {
    _model.SaveModel(_countableItems);
}

}  // namespace model
