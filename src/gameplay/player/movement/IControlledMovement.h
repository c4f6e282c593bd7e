#pragma once

#include "engine/core/Event.h"

namespace gameplay {

/// What others see of the way the player's object moves.
class IControlledMovement {
public:
    virtual ~IControlledMovement() = default;

    /// With the speed over the top speed.
    Event<float> Moving;
};

}  // namespace gameplay
