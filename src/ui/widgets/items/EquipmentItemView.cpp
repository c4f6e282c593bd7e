/*
 * Ties a card to one equipment item and redraws it when the item is upgraded or disassembled.
 * Disabling ends this but keeps the item; enabling restores only the button, so SetView is needed
 * to follow the item again.
 */
#include "ui/widgets/items/EquipmentItemView.h"

namespace ui {

void EquipmentItemView::SetView(EquipmentPtr equipment) {
    // Leaves the old item first, whose events would otherwise still redraw this card.
    Unsubscribe();
    _attachedEquipment = std::move(equipment);
    _attachedEquipment->Disassembled.Subscribe(this, &EquipmentItemView::UpdateView);
    _attachedEquipment->Upgraded.Subscribe(this, &EquipmentItemView::UpdateView);
    UpdateView(*_attachedEquipment);
}

void EquipmentItemView::Unsubscribe() {
    if (!_attachedEquipment) return;
    _attachedEquipment->Disassembled.Unsubscribe(this);
    _attachedEquipment->Upgraded.Unsubscribe(this);
}

void EquipmentItemView::OnEnable() {
    SelectButton().Clicked.Subscribe(this, &EquipmentItemView::InvokeClicked);
}

void EquipmentItemView::OnDisable() {
    SelectButton().Clicked.Unsubscribe(this);
    Tweens::Kill(&_view.Card.Background->Object());
    Unsubscribe();
}

Tween EquipmentItemView::ScaleBackground(float scale) {
    SceneObject& background = _view.Card.Background->Object();
    Tweens::Kill(&background);
    return Tweens::Scale(background, scale, ItemScaleDuration);
}

}  // namespace ui
