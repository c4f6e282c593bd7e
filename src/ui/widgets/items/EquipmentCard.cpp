/*
 * Fills the card from an item's present state: rarity picks the tile and level frame. Later
 * changes need another call to Show.
 */
#include "ui/widgets/items/EquipmentCard.h"

namespace ui {

void EquipmentCard::Show(const Equipment& equipment) const {
    LevelText->SetText(std::to_string(equipment.LevelForView()));
    Background->SetSprite(equipment.RarityConfig().BackgroundImage);
    LevelParent->SetSprite(equipment.RarityConfig().LevelParentImage);
    EquipmentTypeImage->SetSprite(equipment.Type().Icon);
    EquipmentIcon->SetSprite(equipment.Icon());
}

}  // namespace ui
