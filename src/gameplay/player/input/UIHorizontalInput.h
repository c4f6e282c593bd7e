#pragma once

#include "engine/canvas/controls/Control.h"

namespace gameplay {

/// A strip across the screen that turns the finger's place on it into a value from -1 to 1.
class UIHorizontalInput final : public Control {
public:
    /// Shared by all strips; 0 while none is held.
    static float Horizontal() { return _horizontal; }

private:
    void OnPointerHeld(Vec2 position) override;
    void OnPointerUp() override { _horizontal = 0; }
    void OnDisable() override { OnPointerUp(); }
    bool KeepsPointer() const override { return true; }

    static inline float _horizontal = 0;
};

}  // namespace gameplay
