/*
 * Dresses one ability line as unlocked or locked: the sprite set, the lock and the text's colour
 * all follow from isEnabled.
 */
#include "ui/equipment/dialogs/EquipmentAbilityInfoItem.h"

namespace ui {

void EquipmentAbilityInfoItem::Setup(RarityTypeId rarity, std::string text, bool isEnabled) {
    constexpr Color Locked{0.52f, 0.7f, 0.74f, 1};
    const Sprites& sprites = isEnabled ? _settings.EnabledAbilitySprites : _settings.DisabledAbilitySprites;
    const auto sprite = std::ranges::find(sprites, rarity, &Sprites::value_type::Key);
    // A rarity without an entry in the chosen set gets an empty sprite name.
    _settings.IconImage->SetSprite(sprite == sprites.end() ? "" : sprite->Value);
    _settings.LockImage->Object().SetActive(!isEnabled);
    _settings.Text->SetText(std::move(text));
    _settings.Text->SetColor(isEnabled ? Colors::White : Locked);
}

}  // namespace ui
