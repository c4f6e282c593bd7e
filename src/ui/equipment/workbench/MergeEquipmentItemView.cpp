/*
 * Switches a card between its normal look and a faded one with a state icon. The normal colours
 * are recorded once, on construction, and each state sets the button, the colours and the icon
 * anew, so states can follow in any order.
 */
#include "ui/equipment/workbench/MergeEquipmentItemView.h"

namespace ui {

MergeEquipmentItemView::MergeEquipmentItemView(Settings settings)
    : EquipmentItemView(settings.View), _settings(std::move(settings)) {
    const EquipmentCard& card = Card();
    for (const Ref<Graphic>& part : std::initializer_list<Ref<Graphic>>{
             card.LevelText, card.LevelParent, card.Background, card.EquipmentTypeImage, card.EquipmentIcon}) {
        // Must be read before the first fade, or the fade colour would be kept as the default.
        _defaultColors.emplace_back(part, part->GetColor());
    }
}

void MergeEquipmentItemView::SetState(State state) {
    SelectButton().SetInteractable(state == State::Default);
    SetColor(state == State::Default);
    const auto mark = [this](std::string sprite, Color color) {
        _settings.StateIcon->SetSprite(std::move(sprite));
        _settings.StateIcon->SetColor(color);
    };
    switch (state) {
        // The clear colour makes the icon invisible.
        case State::Default: return mark({}, Colors::Clear);
        case State::Blocked: return mark(_settings.BlockSprite, _settings.FadeColor);
        case State::Applied: return mark(_settings.AppliedSprite, Colors::White);
    }
}

void MergeEquipmentItemView::SetColor(bool isDefault) {
    for (const auto& [part, color] : _defaultColors) part->SetColor(isDefault ? color : _settings.FadeColor);
}

}  // namespace ui
