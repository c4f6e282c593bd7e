/*
 * Fills the chest's description from the call's arguments; one flag picks both the equipment view
 * and the text, so the two always agree.
 */
#include "ui/shop/ChestInfoDialog.h"

namespace ui {

void ChestInfoDialog::Show() {
    DialogView::Show();
    const auto* args = GetArgs<ChestInfoDialogArgs>();
    if (!args) return;
    _settings.ChestIcon->SetSprite(args->ChestIcon);
    _settings.ExtraEquipmentView->Switch(args->NeedExtraEquipment);
    _settings.InfoText->SetTerm(std::string(args->NeedExtraEquipment ? CoolChestInfoKey : SpecialChestInfoKey));
}

}  // namespace ui
