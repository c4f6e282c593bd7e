#pragma once

#include "engine/physics/Rigidbody.h"

namespace foundation::PhysicsBodyOps {

/// Where the body will be in that many seconds if nothing changes its velocity.
inline Vec3 LinearPredictPosition(const Rigidbody& body, float time) {
    return body.Object().Position() + body.Velocity() * time;
}

}  // namespace foundation::PhysicsBodyOps
