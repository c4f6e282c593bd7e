/*
 * Collects a base and two matching items, then merges them. _containedEquipment mirrors the cells:
 * TrySetCell adds to it, and a cell's BecameEmpty event removes from it. Its size decides when the
 * button appears.
 */
#include "ui/equipment/workbench/Workbench.h"

namespace ui {

void Workbench::OnCreate() {
    WorkbenchBase::OnCreate();
    for (const auto& cell : _cells) cell->BecameEmpty.Subscribe(this, &Workbench::OnCellBecameEmpty);
}

bool Workbench::Lists(const Equipment& item) const {
    const EquipmentPtr& base = BaseCell().AttachedEquipment();
    return item.CanMerge() && (!base || base->Id() == item.Id());
}

MergeEquipmentItemView::State Workbench::StateOf(const EquipmentPtr& item) const {
    using enum MergeEquipmentItemView::State;
    // Checked first, so that an item already in a cell counts as applied, and TryAddItem refuses
    // it a second time.
    if (std::ranges::count(_containedEquipment, item) > 0) return Applied;
    const EquipmentPtr& base = BaseCell().AttachedEquipment();
    return base && !base->CanMergeWith(*item) ? Blocked : Default;
}

bool Workbench::TryAddItem(const EquipmentPtr& item) {
    if (!Lists(*item) || StateOf(item) != MergeEquipmentItemView::State::Default) return Refuse();
    // The base comes first in _cells, so the first item added becomes the base.
    for (const auto& cell : _cells) {
        if (TrySetCell(*cell, item)) return true;
    }
    return Refuse();
}

bool Workbench::TrySetCell(WorkbenchEquipmentCell& cell, const EquipmentPtr& item) {
    if (cell.HasEquipment()) return false;
    _containedEquipment.push_back(item);
    cell.SetEquipment(item);
    SetReady(_containedEquipment.size() == _cells.size());
    return true;
}

void Workbench::Work(EquipmentService& equipmentService) {
    const auto& [base, first, second] = _cells;
    Merged.Raise(
        equipmentService.Merge(*base->AttachedEquipment(), *first->AttachedEquipment(), *second->AttachedEquipment()));
    // The base goes last: emptying it makes both add cells clear again, and those events carry
    // null, which erases nothing.
    for (const auto& cell : {first, second, base}) cell->Clear();
}

void Workbench::OnCellBecameEmpty(const EquipmentPtr& previous) {
    std::erase(_containedEquipment, previous);
    SetReady(false);
    ContainedItemRemoved.Raise();
}

}  // namespace ui
