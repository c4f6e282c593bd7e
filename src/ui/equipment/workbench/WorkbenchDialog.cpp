/*
 * Links a workbench to the list of items it can use. A tap offers the item to the workbench, and
 * the list refreshes if it is taken. Removals come back through ContainedItemRemoved, which
 * refreshes the list too.
 */
#include "ui/equipment/workbench/WorkbenchDialog.h"

#include "engine/di/Container.h"

namespace ui {

WorkbenchItemsListView::WorkbenchItemsListView(Settings settings, EquipmentService& equipmentService,
                                               WorkbenchBase& workbench)
    : EquipmentList(std::move(settings)), _equipmentService(equipmentService), _workbench(workbench) {
    workbench.ContainedItemRemoved.Subscribe(this, &EquipmentList::RefreshAsync);
}

std::vector<EquipmentPtr> WorkbenchItemsListView::CollectItems() const {
    std::vector<EquipmentPtr> items = _equipmentService->AllEquipment();
    // Filters the local vector, so the service's own items are untouched.
    std::erase_if(items, [this](const EquipmentPtr& item) { return !_workbench->Lists(*item); });
    return items;
}

void WorkbenchItemsListView::Fill(EquipmentItemView& card, const EquipmentPtr& item) {
    card.SetView(item);
    card.Object().Require<MergeEquipmentItemView>().SetState(_workbench->StateOf(item));
}

void WorkbenchItemsListView::OnAnyItemClicked(EquipmentItemView& card) {
    if (_workbench->TryAddItem(card.AttachedEquipment())) RefreshAsync();
}

void WorkbenchDialog::Inject(Container& container) {
    // Built here because it needs the service; OnEnable uses the list, so injection has to come
    // first.
    _itemsListView.emplace(_settings.List, container.Resolve<EquipmentService>(), *_settings.Workbench);
}

}  // namespace ui
