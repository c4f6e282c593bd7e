/*
 * Runs the upgrade dialog for the active car skin, which is looked up in Inject and not again in
 * Show.
 */
#include "ui/equipment/dialogs/GarageDialog.h"

#include "engine/di/Container.h"

namespace ui {

void GarageDialog::Inject(Container& container) {
    UpgradeDialog::Inject(container);
    _currentSkin = container.Resolve<EquipmentService>().FindActive(EquipmentType::CarSkin);
}

void GarageDialog::Show() {
    DialogView::Show();
    Showed.Raise();
    // Without arguments the turntable is left alone, as it shows the car itself if its container
    // has a player.
    if (const Args* args = GetArgs<Args>()) _settings.Turntable->ShowCar(*args->PlayerEntity);
    for (const auto& counter : _settings.EquipmentCounters) counter->SetEquipment(_currentSkin);
    SetEquipment(_currentSkin);
}

void GarageDialog::Hide() {
    Hid.Raise();
    DialogView::Hide();
}

void GarageDialog::UpdateView(const Equipment& item) {
    _settings.CurrentLevelText->SetText(std::to_string(item.LevelForView()));
}

}  // namespace ui
