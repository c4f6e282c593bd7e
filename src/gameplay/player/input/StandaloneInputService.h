#pragma once

#include "gameplay/player/input/MobileInputService.h"

namespace gameplay {

/// Steering by the keyboard, with the on-screen joystick for an axis whose keys are idle.
class StandaloneInputService final : public IInputService {
public:
    float Vertical() const override { return Either(Input::Get().Steering().y, _mobileInput.Vertical()); }
    float Horizontal() const override { return Either(Input::Get().Steering().x, _mobileInput.Horizontal()); }

private:
    static float Either(float keys, float joystick) { return keys != 0 ? keys : joystick; }

    MobileInputService _mobileInput;
};

}  // namespace gameplay
