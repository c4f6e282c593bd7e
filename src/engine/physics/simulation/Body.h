#pragma once

#include "engine/math/Vectors.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics {

/// Where a body stands.
struct Pose {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
};

/// A rigid body as the simulation sees it.
class Body {
public:
    enum class State {
        /// Kinematic or switched off: only game code moves it.
        Placed,
        Moving,
        /// Came to rest by itself; whatever runs into it wakes it.
        Resting,
        /// Put to sleep by game code; only game code wakes it.
        Held,
    };

    bool IsMoving() const { return Mode == State::Moving; }
    float Inertia() const { return 0.4f * Mass * InertiaRadius * InertiaRadius; }
    /// Ends a rest, but not a hold.
    void Disturb();

    /// Applies a step's forces and hands the body to the solver.
    void Prepare(float step);
    /// Takes the solver's result and moves on by a step.
    void Advance(float step);

    State Mode = State::Placed;
    Pose Current;
    Vec3 Velocity{0};
    /// Radians per second.
    Vec3 AngularVelocity{0};
    /// Gathered for the next step.
    Vec3 Acceleration{0};
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0;
    bool UsesGravity = true;
    bool IsRotationFrozen = false;
    /// In the body's own axes.
    Vec3 CentreOfMass{0};
    /// The body turns like a ball of this radius.
    float InertiaRadius = 0.5f;
    float StillFor = 0;
    btRigidBody Solved{0, nullptr, nullptr};
};

}  // namespace engine::physics
