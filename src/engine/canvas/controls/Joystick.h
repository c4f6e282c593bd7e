#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

/// The on-screen stick, which feeds the axes "Horizontal" and "Vertical". It comes to wherever its rectangle is
/// pressed, and follows the arrow keys and WASD while it is not held.
class Joystick final : public Control {
public:
    struct Settings {
        /// A child of the joystick's object.
        Ref<RectTransform> Base;
        /// A child of the base, centred on it.
        Ref<RectTransform> Knob;
        /// How far the knob moves, in units.
        float Radius = 80;
        float DeadZone = 0.08f;
    };
    explicit Joystick(Settings settings);

    /// At most 1 long, y up.
    Vec2 Direction() const { return _direction; }

private:
    void OnUpdate() override { Refresh(); }
    void OnDisable() override { OnPointerUp(); }
    void OnPointerDown(Vec2 position) override;
    void OnPointerHeld(Vec2 position) override;
    void OnPointerUp() override;
    bool KeepsPointer() const override { return true; }

    Vec2 ToLocal(Vec2 position) const;
    void Hold(Vec2 direction);
    void Refresh();

    Settings _settings;
    Vec2 _restingPlace;
    Vec2 _held;
    Vec2 _direction;
};

}  // namespace engine
