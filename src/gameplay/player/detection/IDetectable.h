#pragma once

#include "engine/scene/SceneObject.h"

namespace gameplay {

/// A target for detectors. The component sits on the object of the target's collider.
class IDetectable {
public:
    virtual ~IDetectable() = default;

    /// Distances are measured to its position.
    virtual SceneObject& Transform() const = 0;
    /// A higher one is shot at first.
    virtual int AimPriority() const = 0;
};

}  // namespace gameplay
