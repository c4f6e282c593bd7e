/*
 * Shows and hides the HUD's groups by type, one at a time or all but some exceptions. Every change
 * of visibility ends in Fade, which switches the taps at once and lets the alpha follow over the
 * given duration.
 */
#include "gameplay/run/hud/ItemsVisibilityController.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/tween/Tween.h"

namespace gameplay {

namespace {

void Fade(CanvasGroup& group, bool isShown, float duration) {
    const float alpha = isShown ? 1 : 0;
    // Set before the fade starts, so a group that is fading out stops taking taps at once and not
    // when it has vanished.
    group.SetInteractable(isShown);
    // A fade still running on this group would go on writing its alpha and undo the new state, so
    // it is ended first, even when the change is immediate.
    Tweens::Kill(&group);
    if (duration <= 0) return group.SetAlpha(alpha);
    Tweens::Fade(group, alpha, duration);
}

}  // namespace

void ItemsVisibilityController::Show(ItemType type, float duration) {
    Fade(GroupOf(type), true, duration);
}

void ItemsVisibilityController::Hide(ItemType type, float duration) {
    Fade(GroupOf(type), false, duration);
}

void ItemsVisibilityController::SetInteractable(ItemType type, bool isInteractable) {
    GroupOf(type).SetInteractable(isInteractable);
}

void ItemsVisibilityController::ShowAll(float duration, std::initializer_list<ItemType> except) {
    FadeAll(true, duration, except);
}

void ItemsVisibilityController::HideAll(float duration, std::initializer_list<ItemType> except) {
    FadeAll(false, duration, except);
}

CanvasGroup& ItemsVisibilityController::GroupOf(ItemType type) const {
    const auto item = std::ranges::find(_settings.HudItems, type, &HudItem::Type);
    // Thrown for a type missing from the settings, so the callers can use the returned reference
    // unchecked.
    if (item == _settings.HudItems.end()) throw std::out_of_range("The HUD has no group " + EnumName(type));
    return *item->Group;
}

void ItemsVisibilityController::FadeAll(bool isShown, float duration, std::initializer_list<ItemType> except) {
    for (const HudItem& item : _settings.HudItems) {
        // Excepted groups keep their alpha, taps and any running fade. A type in the list that the
        // HUD lacks simply matches nothing, so nothing is thrown here.
        if (std::ranges::find(except, item.Type) == except.end()) Fade(*item.Group, isShown, duration);
    }
}

}  // namespace gameplay
