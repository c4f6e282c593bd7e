/*
 * Lists the items that are not equipped and keeps that list current. Items being added, removed or
 * activated, and a new filter, all end in RefreshAsync. CollectItems then chooses and orders the
 * items, and Fill puts one of them on a card.
 */
#include "ui/equipment/page/InactiveEquipmentsController.h"

#include "ui/widgets/items/InventoryEquipmentItemView.h"

namespace ui {

InactiveEquipmentsController::InactiveEquipmentsController(Settings settings, EquipmentService& equipmentService,
                                                           CountService& countService)
    : EquipmentList(std::move(settings)), _equipmentService(equipmentService), _countService(countService) {
    for (auto* change : {&equipmentService.Added, &equipmentService.Removed, &equipmentService.AnyActiveChanged}) {
        change->Subscribe(this, &EquipmentList::RefreshAsync);
    }
}

void InactiveEquipmentsController::FilterByType(std::optional<EquipmentType> type) {
    _currentFilter = type;
    RefreshAsync();
}

// One pass splits the items into new ones and the rest, and the rest is appended, so both parts
// keep the service's order. From A, new B, C it gives B, A, C.
std::vector<EquipmentPtr> InactiveEquipmentsController::CollectItems() const {
    std::vector<EquipmentPtr> items, seen;
    for (const EquipmentPtr& item : _equipmentService->InactiveEquipment()) {
        if (_currentFilter && item->Type().Id != _currentFilter) continue;
        (item->IsReceivedRecently() ? items : seen).push_back(item);
    }
    items.insert(items.end(), seen.begin(), seen.end());
    return items;
}

void InactiveEquipmentsController::Fill(EquipmentItemView& card, const EquipmentPtr& item) {
    auto* view = card.As<InventoryEquipmentItemView>();
    if (!view) return;
    view->SetCountService(*_countService);
    view->SetView(item);
}

}  // namespace ui
