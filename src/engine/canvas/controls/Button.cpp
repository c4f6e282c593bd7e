/*
 * Adds looks and state to a control's click. In a toggle both taps and code go through SetIsOn,
 * which updates the state, then the group, then raises the event.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/canvas/graphics/Image.h"

namespace engine {

float Button::Brightness() const {
    constexpr float Pressed = 0.85f;
    return _settings.Darkens && IsPressed() ? Pressed : 1;
}

void Button::OnInteractableChanged() {
    if (auto* image = Object().Get<Image>()) image->SetOverrideSprite(IsInteractable() ? "" : _settings.DisabledSprite);
}

Toggle::Toggle(Settings settings)
    : Button({.Name = std::move(settings.Name)}), _checkmark(settings.Checkmark), _group(settings.Group) {
    SetIsOnWithoutNotify(settings.IsOn);
}

void Toggle::SetIsOn(bool isOn) {
    // No change raises no event.
    if (_isOn == isOn) return;
    SetIsOnWithoutNotify(isOn);
    if (isOn && _group) {
        for (const Ref<Toggle> other : _group->GetAllInChildren<Toggle>()) {
            // Toggles below that object with another group are left alone. The call passes false,
            // so it does not go through the group again.
            if (other && other.Get() != this && other->_group == _group) other->SetIsOn(false);
        }
    }
    ValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_checkmark) _checkmark->SetActive(isOn);
}

void Toggle::OnClick() {
    // Comes first, so that handlers of Clicked already see the new state.
    SetIsOn(!_isOn);
    Button::OnClick();
}

}  // namespace engine
