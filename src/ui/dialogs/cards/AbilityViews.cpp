/*
 * Fills the small views that show abilities: a row of stars for the level, and slots that are
 * handed out in the order of the abilities.
 */
#include "ui/dialogs/cards/AbilityViews.h"

namespace ui {

// Meant for one call per object, since each call appends. With level 2 of 5, stars 0 and 1 are
// lit, so Star(level) is the first dark one.
void LevelStars::Setup(int level, int maxLevel) {
    for (int i = 0; i < maxLevel; ++i) {
        auto& star = _container->Instantiate<ActiveSwitcher>(_starTemplate, &Object());
        star.Switch(i < level);
        _stars.emplace_back(star);
    }
}

void AbilitySlots::Show(std::span<PropertyGroup* const> abilities) const {
    std::span freeActive(Active);
    std::span freePassive(Passive);
    for (const PropertyGroup* ability : abilities) {
        auto& free = ability->AbilityType() == AbilityType::Active ? freeActive : freePassive;
        // A full kind skips only this ability; a later one of the other kind may still find room.
        if (free.empty()) continue;
        free.front()->Object().SetActive(true);
        free.front()->Setup(*ability);
        free = free.subspan(1);
    }
}

void AbilityIndicator::Setup(const PropertyGroup& ability) {
    _abilityIcon->SetSprite(ability.Get<std::string>(PropertyId::MiniIcon, ""));
}

void AbilityPauseView::Setup(const PropertyGroup& ability) {
    _settings.BackgroundImage->SetSprite(_settings.AbilityBackground);
    _settings.AbilityImage->SetSprite(ability.Icon());
    _settings.Stars->Setup(ability.Level(), ability.MaxLevel());
}

}  // namespace ui
