/*
 * Moves items in and out of cells and animates their views. A cell changes its stored item before
 * raising the matching event, so listeners can query it. An add cell follows the base cell's
 * events and, while it is empty, shows the base's item faded as a hint.
 */
#include "ui/equipment/workbench/WorkbenchCells.h"

namespace ui {

void ScaleCellView(const Component& view, float scale) {
    // Ends the scaling under way, so that a quick fill and clear do not pull the view two ways.
    Tweens::Kill(&view.Object());
    Tweens::Scale(view.Object(), scale, ItemScaleDuration);
}

void WorkbenchEquipmentCell::OnCreate() {
    ItemView().Object().SetLocalScale(0);
    ItemView().Clicked.Subscribe(this, &WorkbenchEquipmentCell::OnItemClicked);
}

void WorkbenchEquipmentCell::OnItemClicked() {
    // A view that is shrinking away can still be tapped.
    if (HasEquipment()) Clear();
}

void WorkbenchEquipmentCell::SetEquipment(EquipmentPtr equipment) {
    _attachedEquipment = equipment;
    SettedUp.Raise();
    UpdateView(std::move(equipment));
}

void WorkbenchEquipmentCell::Clear() {
    ScaleCellView(ItemView(), 0);
    // The exchange empties the cell first but still hands the old item to listeners.
    BecameEmpty.Raise(std::exchange(_attachedEquipment, nullptr));
}

void WorkbenchEquipmentCell::UpdateView(EquipmentPtr equipment) {
    ItemView().SetView(std::move(equipment));
    ScaleCellView(ItemView(), 1);
}

void WorkbenchAddCell::OnCreate() {
    WorkbenchEquipmentCell::OnCreate();
    _baseCell->SettedUp.Subscribe(this, &WorkbenchAddCell::OnBaseSettedUp);
    _baseCell->BecameEmpty.Subscribe(this, [this] { WorkbenchEquipmentCell::Clear(); });
}

void WorkbenchAddCell::SetEquipment(EquipmentPtr equipment) {
    SetFaded(false);
    WorkbenchEquipmentCell::SetEquipment(std::move(equipment));
}

void WorkbenchAddCell::Clear() {
    WorkbenchEquipmentCell::Clear();
    // The hint grows the view back, replacing the shrinking that the base Clear has just begun.
    if (_baseCell->HasEquipment()) OnBaseSettedUp();
}

void WorkbenchAddCell::OnBaseSettedUp() {
    SetFaded(true);
    // Changes the view only. HasEquipment stays false, so the hint does not count as an item and
    // the cell can still be filled.
    UpdateView(_baseCell->AttachedEquipment());
    ItemView().SetLevelText("?");
}

void WorkbenchAddCell::SetFaded(bool isFaded) {
    _viewCanvasGroup->SetAlpha(isFaded ? 0.4f : 1);
    _viewCanvasGroup->SetInteractable(!isFaded);
}

void WorkbenchCountableItemCell::OnCreate() {
    _countableItem->Object().SetLocalScale(0);
    _countableItem->Clicked.Subscribe(this, &WorkbenchCountableItemCell::Clear);
}

void WorkbenchCountableItemCell::SetView(const CountableItemConfig& countable, float displayingAmount) {
    _countableItem->SetView(countable, displayingAmount);
    SettedUp.Raise();
    ScaleCellView(*_countableItem, 1);
}

// Nothing is stored here, so BecameEmpty is raised even if no resource was shown.
void WorkbenchCountableItemCell::Clear() {
    BecameEmpty.Raise();
    ScaleCellView(*_countableItem, 0);
}

}  // namespace ui
