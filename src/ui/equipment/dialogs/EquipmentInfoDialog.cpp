/*
 * Fills the dialog from the item on the card passed in the arguments. Show first sets what an
 * upgrade does not redraw here, such as the rarity and the ability lines, and then calls
 * SetEquipment, through which the base class reaches UpdateView. An upgrade leads to UpdateView
 * again. The main stat has to be chosen before SetEquipment, because UpdateView works out the gain
 * from it.
 */
#include "ui/equipment/dialogs/EquipmentInfoDialog.h"

#include "engine/localization/Localization.h"
#include "model/entity/EntityDescription.h"
#include "ui/equipment/dialogs/EquipmentAbilityInfoItem.h"

namespace ui {

void EquipmentInfoDialog::Show() {
    DialogView::Show();
    const Args* args = GetArgs<Args>();
    if (!args) return SetEquipment(nullptr);
    const EquipmentPtr item = args->EquipmentItemView->AttachedEquipment();
    _settings.ItemView->SetView(item);
    _settings.RarityText->SetTerm(item->RarityConfig().NameKey);
    _settings.RarityText->SetColor(item->RarityConfig().Color);

    const bool isWeapon =
        item->LevelBuffs().GetPropertyGroup(PropertyGroupId::BaseValues).HasProperty(PropertyId::BaseDamage);
    _basePropertyId = isWeapon ? PropertyId::BaseDamage : PropertyId::BaseHealthMaxAmount;
    _settings.ValueType->SetSprite(isWeapon ? _settings.DamageIcon : _settings.HealthIcon);
    _settings.PropertyView->SetProperty(PropertyGroupId::BaseValues, _basePropertyId);
    _settings.PropertyView->SetEquipment(item);

    UpdateAbilsDescriptions(*item);
    SetEquipment(item);
}

void EquipmentInfoDialog::UpdateView(const Equipment& item) {
    // The gain is cut to a whole number: 12.7 is shown as +12, and 0.6 leaves the text blank. An
    // item that cannot be upgraded has equal values here, so it gets a blank too.
    const auto gain = static_cast<int>(FindUpgradedValue(item) - MainStatOf(item));
    _settings.EquipmentUpgradeDifference->SetText(gain > 0 ? fmt::format(" +{}", gain) : " ");
    _settings.LevelInfo->SetText(fmt::format("{} {}/{}", Localization::Get().Translate("Text_Level"),
                                             item.LevelForView(), GetMaxEquipmentLevel(item)));
}

float EquipmentInfoDialog::FindUpgradedValue(const Equipment& item) const {
    if (!item.CanUpgrade()) return MainStatOf(item);
    // The next level is read from a dummy of the same config and rarity, so the item itself stays
    // as it is.
    return MainStatOf(*EquipmentService::CreateDummyEquipment(item.Config(), item.RarityId(), item.Level() + 1));
}

float EquipmentInfoDialog::MainStatOf(const Equipment& item) const {
    return item.GetValueOrDefault<float>(PropertyGroupId::BaseValues, _basePropertyId);
}

void EquipmentInfoDialog::UpdateAbilsDescriptions(const Equipment& item) {
    const PropertyGroup* group = item.RarityBuffs().TryGetPropertyGroup(PropertyGroupId::Description);
    if (!group) return;
    const Property& lines = group->GetProperty(PropertyId::DescriptionKey);
    // The index is both the description's level and the rarity: entry 2 belongs to the rarity with
    // the value 2, and it counts as unlocked if the item's rarity is 2 or higher.
    for (int index = 0; index < lines.GetUpgradesAmount(); ++index) {
        std::string text = lines.GetForLevel<EntityDescription>(index).GetDescriptionForLevel(item.RarityBuffs(),
                                                                                              nullptr, index, ". ");
        if (text.empty()) continue;
        const auto rarity = static_cast<RarityTypeId>(index);
        _settings.AbilityInfoTemplate.Embed(*_settings.AbilityInfoParent)
            .Require<EquipmentAbilityInfoItem>()
            .Setup(rarity, std::move(text), rarity <= item.RarityId());
    }
}

}  // namespace ui
