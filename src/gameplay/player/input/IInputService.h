#pragma once

#include "engine/math/Vectors.h"

namespace gameplay {

/// The player's steering: each axis from -1 to 1, right and up positive.
class IInputService {
public:
    virtual ~IInputService() = default;

    virtual float Vertical() const = 0;
    virtual float Horizontal() const = 0;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
};

}  // namespace gameplay
