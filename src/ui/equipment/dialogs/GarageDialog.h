/*
 * Joins the garage's turntable and level displays to the upgrade logic of UpgradeDialog, which
 * calls UpdateView when the item is set or upgraded.
 */
#pragma once

#include "ui/equipment/CarRotator.h"
#include "ui/equipment/dialogs/UpgradeDialog.h"
#include "ui/equipment/stats/EquipmentPropertyView.h"

namespace ui {

/// Upgrades the equipped car.
class GarageDialog final : public UpgradeDialog {
public:
    static constexpr std::string_view DialogName = "GarageDialog";

    struct Args : DialogArgs {
        // Goes on to CarRotator::ShowCar, so it is meant for a turntable whose container has no
        // player.
        Ref<Entity> PlayerEntity;
    };
    struct Settings {
        UpgradeDialog::Settings Upgrade;
        Ref<CarRotator> Turntable;
        Ref<Text> CurrentLevelText;
        std::vector<Ref<EquipmentPropertyView>> EquipmentCounters;
    };
    explicit GarageDialog(Settings settings) : UpgradeDialog(settings.Upgrade), _settings(std::move(settings)) {}

    // Raised before the car and its level are filled in.
    Event<> Showed;
    Event<> Hid;

    void Show() override;
    void Hide() override;

private:
    void Inject(Container& container) override;
    void UpdateView(const Equipment& item) override;

    Settings _settings;
    EquipmentPtr _currentSkin;
};

}  // namespace ui
