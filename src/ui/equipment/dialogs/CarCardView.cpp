/*
 * Fills a car card from a single Equipment object, so that cars the player owns and cars the
 * player lacks are drawn by the same code.
 */
#include "ui/equipment/dialogs/CarCardView.h"

#include "engine/di/Container.h"
#include "foundation/text/TextUtils.h"

namespace ui {

void CarCardView::Inject(Container& container) {
    _equipmentService = container.Resolve<EquipmentService>();
}

EquipmentPtr CarCardView::GetEquipment(const EquipmentConfig& config) const {
    const std::vector<EquipmentPtr>& owned = _equipmentService->AllEquipment();
    // The match is by Id. Without one, a dummy of Common rarity at level 0 takes the car's place.
    const auto car = std::ranges::find(owned, config.Id, &Equipment::Id);
    return car != owned.end() ? *car : EquipmentService::CreateDummyEquipment(config, RarityTypeId::Common, 0);
}

void CarCardView::UpdateView(const EquipmentConfig& config) {
    const EquipmentPtr car = GetEquipment(config);
    for (const auto& view : _settings.EquipmentPropertyViews) view->SetEquipment(car);
    _settings.HeaderLocalize->SetTerm(car->EquipmentNameTerm());
    if (_settings.LevelText) _settings.LevelText->SetText(TextUtils::ToShortString(car->LevelForView()));
    // These are the values of the car's level buffs alone; nothing from its rarity buffs is added
    // here.
    const PropertyGroup& values = car->LevelBuffs().GetPropertyGroup(PropertyGroupId::BaseValues);
    _settings.HealthText->SetText(TextUtils::ToShortString(values.Get<float>(PropertyId::BaseHealthMaxAmount)));
    _settings.DamageText->SetText(TextUtils::ToShortString(values.Get<float>(PropertyId::BaseDamage)));
}

}  // namespace ui
