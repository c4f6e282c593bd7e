/*
 * Keeps each slot in step with the equipment service and passes its clicks and filter changes on
 * through the controller. An enabled cell listens for changes of active equipment. A change of its
 * own type goes through UpdateContainedItem, which plays the old item's disappearance, to
 * ShowTarget, which brings in the new item.
 */
#include "ui/equipment/page/ActiveEquipmentCellView.h"

#include "engine/di/Container.h"

namespace ui {

void ActiveEquipmentCellView::Inject(Container& container) {
    _equipmentService = container.Resolve<EquipmentService>();
    ContainedItem().SetCountService(container.Resolve<CountService>());
    ContainedItem().Clicked.Subscribe(this, [this](EquipmentItemView& item) { ContainedItemSelected.Raise(item); });
    _settings.EmptyToggle->ValueChanged.Subscribe(this,
                                                  [this](bool isOn) { OnEmptyFilterChanged.Raise(Type(), isOn); });
}

void ActiveEquipmentCellView::OnEnable() {
    _equipmentService->AnyActiveChanged.Subscribe(this, &ActiveEquipmentCellView::OnAnyActiveChanged);
    UpdateContainedItem();
}

void ActiveEquipmentCellView::OnDisable() {
    if (_equipmentService) _equipmentService->AnyActiveChanged.Unsubscribe(this);
    // Forgetting the item makes the next OnEnable skip the disappearance, as there is then no
    // previous item.
    _targetEquipment = nullptr;
}

void ActiveEquipmentCellView::OnAnyActiveChanged(const Equipment& item) {
    // This runs for changes in other slots too, so equipping an item elsewhere also switches this
    // slot's toggle off.
    _settings.EmptyToggle->SetIsOn(false);
    if (item.Type().Id == Type()) UpdateContainedItem();
}

void ActiveEquipmentCellView::UpdateContainedItem() {
    const EquipmentPtr previous = std::exchange(_targetEquipment, _equipmentService->FindActive(Type()));
    const bool isFilled = _targetEquipment != nullptr;
    ContainedItem().Object().SetActive(isFilled);
    _settings.EmptyToggle->SetInteractable(!isFilled);

    Tween disappearing = ContainedItem().AnimateDisappearing().OnComplete([this] { ShowTarget(); });
    // With no old item to take away, or no new one to follow, the animation goes straight to its
    // end.
    if (!previous || !isFilled) disappearing.Complete();
}

void ActiveEquipmentCellView::ShowTarget() {
    // The target is read when the animation ends, and by then the slot may have been emptied or
    // disabled.
    if (!_targetEquipment) return;
    ContainedItem().SetView(_targetEquipment);
    ContainedItem().AnimateAppearing();
}

ActiveEquipmentsController::ActiveEquipmentsController(Settings settings) : _settings(std::move(settings)) {
    for (const auto& cell : ActiveEquipmentCells()) {
        cell->ContainedItemSelected.Subscribe(this,
                                              [this](EquipmentItemView& item) { EquipmentItemSelected.Raise(item); });
        cell->OnEmptyFilterChanged.Subscribe(this, [this](EquipmentType type, bool isOn) {
            FilterChanged.Raise(isOn ? std::optional(type) : std::nullopt);
        });
    }
}

}  // namespace ui
