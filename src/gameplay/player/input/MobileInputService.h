/*
 * Reads each axis afresh from the engine's input, by name, on every call and keeps no state of its
 * own.
 */
#pragma once

#include "engine/platform/Input.h"
#include "gameplay/player/input/IInputService.h"

namespace gameplay {

/// Steering by the on-screen joystick.
class MobileInputService final : public IInputService {
public:
    float Vertical() const override { return Input::Get().GetAxis("Vertical"); }
    float Horizontal() const override { return Input::Get().GetAxis("Horizontal"); }
};

}  // namespace gameplay
