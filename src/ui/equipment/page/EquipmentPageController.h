/*
 * Gives the equipment page's parts a common owner. The slots and the pop-up come ready-made in the
 * settings, whereas the page builds the inventory controller itself from Settings::Inventory. The
 * public Open methods go through the same pulse as a click on their buttons.
 */
#pragma once

#include "ui/equipment/page/ActiveEquipmentCellView.h"
#include "ui/equipment/page/HighlightedEquipmentItemView.h"
#include "ui/equipment/page/InactiveEquipmentsController.h"

namespace ui {

/// The menu's equipment page: it ties the slots and the inventory to the pop-up, and opens the workshop's dialogs.
class EquipmentPageController final : public Component {
public:
    struct Settings {
        EquipmentList::Settings Inventory;
        Ref<ActiveEquipmentsController> ActiveEquipment;
        Ref<ui::HighlightedEquipmentItemView> HighlightedItemView;
        Ref<Button> ResetButton;
        Ref<Button> MergeButton;
        Ref<Button> GarageButton;
    };
    explicit EquipmentPageController(Settings settings) : _settings(std::move(settings)) {}

    /// Raised for what the player does through the pop-up.
    Event<> ItemEquipped;
    // By the time either event is raised, the item has already been activated or deactivated.
    Event<> ItemTakenOff;

    // Throws std::bad_optional_access if it is called before Inject.
    InactiveEquipmentsController& InactiveEquipment() { return _inactiveEquipment.value(); }
    ActiveEquipmentsController& ActiveEquipment() const { return *_settings.ActiveEquipment; }
    // The type is written with its namespace because the method has the same name.
    ui::HighlightedEquipmentItemView& HighlightedEquipmentItemView() const { return *_settings.HighlightedItemView; }

    Button& GarageButton() const { return *_settings.GarageButton; }

    void OpenMergeDialog();
    void OpenResetDialog();
    void OpenGarageDialog();
    void SetInactiveEquipmentFilter(std::optional<EquipmentType> type);

private:
    void Inject(Container& container) override;
    // Relies on Inject having run before the page is first enabled.
    void OnEnable() override { InactiveEquipment().Enable(); }

    void EquipmentItemSelected(EquipmentItemView& item) { HighlightedEquipmentItemView().SetupView(item); }
    void OnItemActionButtonClicked();
    void Pulse(Button& button, std::function<void()> open);

    Settings _settings;
    std::optional<InactiveEquipmentsController> _inactiveEquipment;
    Ref<IDialogService> _dialogs;
    Ref<Entity> _playerEntity;
    // The pulse that is running, if any; while it is active, no other one starts.
    Tween _pulse;
};

}  // namespace ui
