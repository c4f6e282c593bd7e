/*
 * Holds one item, previews what disassembling it gives, and does so when the button is pressed.
 * The base cell drives the clean-up: however it is emptied, by a tap or by Work, OnBaseBecameEmpty
 * clears the preview and hides the button.
 */
#include "ui/equipment/workbench/ResetWorkbench.h"

namespace ui {

void ResetWorkbench::OnCreate() {
    WorkbenchBase::OnCreate();
    BaseCell().BecameEmpty.Subscribe(this, &ResetWorkbench::OnBaseBecameEmpty);
}

MergeEquipmentItemView::State ResetWorkbench::StateOf(const EquipmentPtr& item) const {
    using enum MergeEquipmentItemView::State;
    return item == ContainedEquipment() ? Applied : Default;
}

bool ResetWorkbench::TryAddItem(const EquipmentPtr& item) {
    if (ContainEquipment()) return Refuse();
    BaseCell().SetEquipment(item);
    // Needs the cell filled first, since it reads the item back from there.
    UpdateWorkbenchInfo();
    SetReady(true);
    return true;
}

void ResetWorkbench::Work(EquipmentService& equipmentService) {
    equipmentService.Disassemble(*ContainedEquipment());
    BaseCell().Clear();
}

void ResetWorkbench::UpdateWorkbenchInfo() {
    const auto [preview, refund] = EquipmentService::GetDisassembleResultFor(*ContainedEquipment());
    _settings.ResultEquipmentCell->SetEquipment(preview);
    // Stops at the shorter of the two: three refunds and two cells show two refunds, and spare
    // cells stay untouched.
    for (size_t line = 0; line < std::min(refund.size(), _settings.ResultResourceCells.size()); ++line) {
        _settings.ResultResourceCells[line]->SetView(*refund[line].Resource, refund[line].Amount);
    }
}

void ResetWorkbench::OnBaseBecameEmpty() {
    _settings.ResultEquipmentCell->Clear();
    for (const auto& cell : _settings.ResultResourceCells) cell->Clear();
    SetReady(false);
    ContainedItemRemoved.Raise();
}

}  // namespace ui
