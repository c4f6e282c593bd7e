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
    if (std::ranges::count(_containedEquipment, item) > 0) return Applied;
    const EquipmentPtr& base = BaseCell().AttachedEquipment();
    return base && !base->CanMergeWith(*item) ? Blocked : Default;
}

bool Workbench::TryAddItem(const EquipmentPtr& item) {
    const auto free = std::ranges::find_if(_cells, [](const auto& cell) { return !cell->HasEquipment(); });
    if (free == _cells.end() || !Lists(*item) || StateOf(item) != MergeEquipmentItemView::State::Default)
        return Refuse();
    _containedEquipment.push_back(item);
    (*free)->SetEquipment(item);
    SetReady(_containedEquipment.size() == _cells.size());
    return true;
}

void Workbench::Work(EquipmentService& equipmentService) {
    const auto& [base, first, second] = _cells;
    Merged.Raise(
        equipmentService.Merge(*base->AttachedEquipment(), *first->AttachedEquipment(), *second->AttachedEquipment()));
    for (const auto& cell : {first, second, base}) cell->Clear();
}

void Workbench::OnCellBecameEmpty(const EquipmentPtr& previous) {
    std::erase(_containedEquipment, previous);
    SetReady(false);
    ContainedItemRemoved.Raise();
}

}  // namespace ui
