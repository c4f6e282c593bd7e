/*
 * Turns a touch, or the steering input when there is none, into a direction and writes it to two
 * input axes. A press only moves the base under the finger; holding, releasing and each update go
 * through Refresh, which sets the axes and the knob.
 */
#include "engine/canvas/controls/Joystick.h"

#include "engine/platform/Input.h"

namespace engine {

Joystick::Joystick(Settings settings)
    : _settings(std::move(settings)), _restingPlace(_settings.Base->AnchoredPosition()) {}

void Joystick::Hold(Vec2 direction) {
    _held = direction;
    Refresh();
}

Vec2 Joystick::ToLocal(Vec2 position) const {
    return RectOf(*this).ToScreen().Source(position).value_or(Vec2(0));
}

void Joystick::OnPointerDown(Vec2 position) {
    _settings.Base->Object().SetLocalPosition(Vec3(ToLocal(position), 0));
}

void Joystick::OnPointerHeld(Vec2 position) {
    Hold((ToLocal(position) - Vec2(_settings.Base->Object().LocalPosition())) / _settings.Radius);
}

void Joystick::OnPointerUp() {
    if (_settings.Base) _settings.Base->SetAnchoredPosition(_restingPlace);
    Hold({});
}

void Joystick::Refresh() {
    Input& input = Input::Get();
    const Vec2 wanted = !TakesInput() ? Vec2(0) : _held != Vec2(0) ? _held : input.Steering();
    const float length = glm::length(wanted);
    // Only lengths above 1 are scaled down: with a radius of 80, a finger 40 units out gives 0.5
    // and one 160 units out gives 1.
    _direction = length < _settings.DeadZone ? Vec2(0) : wanted / std::max(length, 1.f);
    input.SetAxis("Horizontal", _direction.x);
    input.SetAxis("Vertical", _direction.y);
    if (_settings.Knob) _settings.Knob->SetAnchoredPosition(_direction * _settings.Radius);
}

}  // namespace engine
