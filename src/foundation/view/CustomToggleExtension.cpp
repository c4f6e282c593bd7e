/*
 * Moves a handle and a fill image to match a toggle: without delay on start, and over
 * SwitchDuration at each later change. It listens only while enabled.
 */
#include "foundation/view/CustomToggleExtension.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/controls/Button.h"

namespace foundation {

void CustomToggleExtension::OnEnable() {
    Object().Require<Toggle>().ValueChanged.Subscribe(
        this, [this](bool isOn) { SwitchToggle(isOn, _settings.SwitchDuration); });
}

void CustomToggleExtension::OnDisable() {
    if (auto* toggle = Object().Get<Toggle>()) toggle->ValueChanged.Unsubscribe(this);
}

void CustomToggleExtension::OnStart() {
    SwitchToggle(Object().Require<Toggle>().IsOn(), 0);
}

void CustomToggleExtension::SwitchToggle(bool isOn, float duration) {
    SceneObject& handle = _settings.Handle->Object();
    Image& filling = *_settings.FillingImage;
    // An earlier switch may still be under way, and its tweens would pull against the new ones.
    Tweens::Kill(&handle);
    Tweens::Kill(&filling);

    const bool showsOn = isOn != _settings.Inverse;
    // A handle 40 wide with an offset of 5 gives 15. On a filling 200 wide it then rests at 185
    // when shown as on and at 15 when off.
    const float margin = _settings.Handle->Size().x / 2 - _settings.AdditionalXAxisOffset;
    Vec3 place = handle.LocalPosition();
    place.x = showsOn ? RectOf(filling).Size().x - margin : margin;
    Tweens::LocalMove(handle, place, duration).SetUnscaled();
    Tweens::Fill(filling, showsOn ? 1 : 0, duration).SetUnscaled();
}

}  // namespace foundation
