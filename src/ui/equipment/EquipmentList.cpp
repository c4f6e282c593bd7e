/*
 * Keeps a filtered copy of what CollectItems returns and hands it to the recycling list cell by
 * cell. UpdateList has to run before the list asks for cells, since SetCell reads only that copy.
 */
#include "ui/equipment/EquipmentList.h"

namespace ui {

void EquipmentList::SetCell(SceneObject& cell, int index) {
    auto* card = cell.Get<EquipmentItemView>();
    if (!card) return;
    card->SelectButton().SetControlName(_settings.ButtonName + std::to_string(index));
    // A recycled cell may still carry its earlier subscription, and a second one would report each
    // click twice.
    card->Clicked.Unsubscribe(this);
    card->Clicked.Subscribe(this, &EquipmentList::OnAnyItemClicked);
    Fill(*card, _items.at(index));
}

void EquipmentList::Enable() {
    UpdateList();
    ListView().SetDataSource(this);
}

void EquipmentList::RefreshAsync() {
    if (!_refreshing.IsRunning()) _refreshing.Run(Refresh());
}

void EquipmentList::UpdateList() {
    _items = CollectItems();
    // Cars are shown only in the garage.
    std::erase_if(_items, [](const EquipmentPtr& item) { return item->Type().Id == EquipmentType::CarSkin; });
    _settings.EmptyHint->SetActive(_items.empty());
}

Task EquipmentList::Refresh() {
    co_await NextFrame();
    if (!_settings.ListView) co_return;
    UpdateList();
    ListView().ReloadData();
}

}  // namespace ui
