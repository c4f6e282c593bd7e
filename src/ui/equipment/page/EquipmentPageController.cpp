/*
 * Routes events between the slots, the inventory and the pop-up, and opens dialogs from the page's
 * buttons. An item selected in a slot or in the inventory goes to the pop-up, whose action button
 * leads back to OnItemActionButtonClicked, where the item is put on or taken off. Inject has to
 * come first, because the inventory controller does not exist before it.
 */
#include "ui/equipment/page/EquipmentPageController.h"

#include "engine/di/Container.h"
#include "ui/equipment/dialogs/GarageDialog.h"
#include "ui/equipment/workbench/WorkbenchDialog.h"

namespace ui {

void EquipmentPageController::Inject(Container& container) {
    _dialogs = container.Resolve<IDialogService>();
    _playerEntity = container.Resolve<Entity>();
    // This has to come before the subscriptions below, which already use the inventory controller.
    _inactiveEquipment.emplace(_settings.Inventory, container.Resolve<EquipmentService>(),
                               container.Resolve<CountService>());

    InactiveEquipment().EquipmentItemSelected.Subscribe(this, &EquipmentPageController::EquipmentItemSelected);
    ActiveEquipment().EquipmentItemSelected.Subscribe(this, &EquipmentPageController::EquipmentItemSelected);
    ActiveEquipment().FilterChanged.Subscribe(this, &EquipmentPageController::SetInactiveEquipmentFilter);
    HighlightedEquipmentItemView().ForceHide();
    HighlightedEquipmentItemView().ActionButtonClicked.Subscribe(this,
                                                                 &EquipmentPageController::OnItemActionButtonClicked);

    _settings.ResetButton->Clicked.Subscribe(this, &EquipmentPageController::OpenResetDialog);
    _settings.MergeButton->Clicked.Subscribe(this, &EquipmentPageController::OpenMergeDialog);
    _settings.GarageButton->Clicked.Subscribe(this, &EquipmentPageController::OpenGarageDialog);
}

void EquipmentPageController::OpenMergeDialog() {
    Pulse(*_settings.MergeButton,
          [this] { _dialogs->CallDialog(MergeEquipmentDialog::DialogName, SourceContext::PROJECT_CONTEXT); });
}

void EquipmentPageController::OpenResetDialog() {
    Pulse(*_settings.ResetButton,
          [this] { _dialogs->CallDialog(ResetEquipmentDialog::DialogName, SourceContext::PROJECT_CONTEXT); });
}

void EquipmentPageController::OpenGarageDialog() {
    Pulse(*_settings.GarageButton, [this] {
        // The empty braces initialize the DialogArgs base, which comes before the struct's own
        // field.
        _dialogs->CallDialog(GarageDialog::DialogName, GarageDialog::Args{{}, _playerEntity},
                             SourceContext::PROJECT_CONTEXT);
    });
}

void EquipmentPageController::SetInactiveEquipmentFilter(std::optional<EquipmentType> type) {
    // The filter changes which cards are listed, and the pop-up may be standing over one that
    // goes.
    HighlightedEquipmentItemView().ForceHide();
    InactiveEquipment().FilterByType(type);
}

void EquipmentPageController::OnItemActionButtonClicked() {
    // The pop-up hides itself before it raises this event but keeps its item, so the item can
    // still be read here.
    const EquipmentPtr item = HighlightedEquipmentItemView().TargetEquipment();
    if (item->IsActive()) {
        item->Deactivate();
        ItemTakenOff.Raise();
    } else {
        item->Activate();
        ItemEquipped.Raise();
    }
}

void EquipmentPageController::Pulse(Button& button, std::function<void()> open) {
    constexpr float HalfDuration = 0.05f;
    // Two workbenches at once could each hold the same item.
    if (_pulse.IsActive()) return;
    // The three buttons share this tween, so a press on any of them is dropped while it runs, for
    // 0.05 + 0.05 = 0.1 in all. The dialog is called only when the button is back at full size.
    _pulse = Sequence(this)
                 .Append(Tweens::Scale(button.Object(), 0.9f, HalfDuration))
                 .Append(Tweens::Scale(button.Object(), 1, HalfDuration))
                 .OnComplete(std::move(open));
}

}  // namespace ui
