/*
 * Sells the next level of the current item and redraws the dialog after each sale. SetEquipment
 * and a purchase both end in Refresh, which settles the price first and then, if there is an item,
 * its name, progress and the derived dialog's UpdateView. A derived class that overrides Inject
 * has to call this one, since the purchase needs both services.
 */
#include "ui/equipment/dialogs/UpgradeDialog.h"

#include "engine/di/Container.h"

namespace ui {

UpgradeDialog::UpgradeDialog(Settings settings)
    : DialogView({.CloseButton = settings.CloseButton}), _upgrade(std::move(settings)) {
    UpgradeButton().Clicked.Subscribe(this, &UpgradeDialog::UpgradeEquipment);
}

void UpgradeDialog::Inject(Container& container) {
    _equipmentService = container.Resolve<EquipmentService>();
    _resources = container.Resolve<CountService>();
}

void UpgradeDialog::SetEquipment(EquipmentPtr equipment) {
    _currentEquipment = std::move(equipment);
    Refresh();
}

void UpgradeDialog::UpgradeEquipment() {
    if (!_currentEquipment->IsUpgradeAvailable(*_resources)) return NotEnoughResources.Raise();
    _equipmentService->Upgrade(*_currentEquipment);
    Refresh();
    Upgraded.Raise();
}

void UpgradeDialog::Refresh() {
    UpdatePrice();
    if (!_currentEquipment) return;
    const Equipment& item = *_currentEquipment;
    _upgrade.NameLocalize->SetTerm(item.EquipmentNameTerm());
    // If GetMaxLevel is 9, the divisor is 10, and a shown level of 5 fills half the bar.
    _upgrade.LevelProgressBar->SetValue(static_cast<float>(item.LevelForView()) /
                                        static_cast<float>(GetMaxEquipmentLevel(item)));
    UpdateView(item);
}

void UpgradeDialog::UpdatePrice() {
    // The price is null without an item as well as without a next level; only the second case
    // shows the sign.
    const UpgradeConditionList* price = _currentEquipment ? _currentEquipment->TryGetUpgradePrice() : nullptr;
    _upgrade.UpgradeButtonContainer->SetActive(price != nullptr);
    _upgrade.MaxLevelSign->SetActive(_currentEquipment && !price);
    if (!price) return;
    for (size_t line = 0; line < _upgrade.PriceDisplays.size(); ++line) {
        CountableAmountDisplay& display = *_upgrade.PriceDisplays[line];
        display.Object().SetActive(line < price->size());
        if (line < price->size()) display.Setup(*(*price)[line].Resource, (*price)[line].Amount);
    }
}

}  // namespace ui
