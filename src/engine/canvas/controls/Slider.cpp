/*
 * Keeps a value within its bounds and shows its share through the anchors of a filling and a
 * handle. Dragging, setting the value and changing the maximum all pass through SetValue, which
 * clamps, redraws and then raises the event.
 */
#include "engine/canvas/controls/Slider.h"

namespace engine {

Slider::Slider(Settings settings) : Control(settings.Name), _settings(std::move(settings)) {
    SetInteractable(_settings.Interactable);
    SetValue(_settings.Value);
}

void Slider::SetValue(float value) {
    // A share of nothing, as in 0 of 0, shows as empty.
    value = std::isnan(value) ? _settings.Min : std::clamp(value, _settings.Min, _settings.Max);
    const bool isChanged = std::exchange(_settings.Value, value) != value;
    // Runs even for an unchanged value, because the bounds may have moved: raising the maximum
    // from 10 to 20 at value 5 takes the share from 0.5 to 0.25 without an event.
    Show();
    if (isChanged) ValueChanged.Raise(value);
}

void Slider::SetMaxValue(float max) {
    // The clamp in SetValue needs an upper bound that is not below the lower one.
    _settings.Max = std::max(max, _settings.Min);
    SetValue(_settings.Value);
}

float Slider::NormalizedValue() const {
    const float range = _settings.Max - _settings.Min;
    return range > 0 ? (_settings.Value - _settings.Min) / range : 0;
}

void Slider::OnPointerHeld(Vec2 position) {
    const RectTransform& track = _settings.Handle ? *_settings.Handle->ParentRect() : RectOf(*this);
    const Rect area = track.ScreenRect();
    // Beyond the track the share leaves 0 to 1, and SetValue brings the result back.
    SetValue(std::lerp(_settings.Min, _settings.Max, (position.x - area.Min.x) / area.Size().x));
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (_settings.Filling) {
        Placement placement = _settings.Filling->GetPlacement();
        placement.AnchorMin.x = 0;
        placement.AnchorMax.x = share;
        _settings.Filling->SetPlacement(placement);
        _settings.Filling->Object().SetActive(share > 0);
    }
    if (_settings.Handle) {
        Placement placement = _settings.Handle->GetPlacement();
        placement.AnchorMin.x = placement.AnchorMax.x = share;
        _settings.Handle->SetPlacement(placement);
    }
}

}  // namespace engine
