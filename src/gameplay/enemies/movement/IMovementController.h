#pragma once

#include "engine/math/Vectors.h"

namespace gameplay {

/// Turns a walker's wishes, made anew in every frame, into motion.
class IMovementController {
public:
    /// Asks for a world velocity; with `lookForward`, also to face along it.
    virtual void Move(const Vec3& velocity, bool lookForward) = 0;
    virtual void Look(const Vec3& direction) = 0;

protected:
    ~IMovementController() = default;
};

}  // namespace gameplay
