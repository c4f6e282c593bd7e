/*
 * Takes a body through one step on either side of the solver. Prepare turns the gathered
 * acceleration into velocity and fills Solved; Advance reads the answer back, moves the pose and
 * decides whether the body has come to rest. Each Advance needs a Prepare before it in the same
 * step.
 */
#include "engine/physics/simulation/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/geometry/BulletMath.h"

namespace engine::physics {
namespace {

constexpr float StillSpeed = 0.08f;
constexpr float TimeToRest = 0.5f;
constexpr float MaxAngularSpeed = 25;

}  // namespace

void Body::Disturb() {
    StillFor = 0;
    if (Mode == State::Resting) Mode = State::Moving;
}

void Body::Prepare(float step) {
    if (UsesGravity) Acceleration += Physics::Gravity;
    // Dividing by the drag cannot reverse the motion: a Drag of 2 over a step of 0.5 halves the
    // velocity. The acceleration is cleared so that it counts for one step only.
    Velocity = (Velocity + std::exchange(Acceleration, Vec3(0)) * step) / (1 + Drag * step);
    AngularVelocity = IsRotationFrozen ? Vec3(0) : AngularVelocity / (1 + AngularDrag * step);

    const float inertia = IsRotationFrozen ? 0 : Inertia();
    Solved.setMassProps(Mass, {inertia, inertia, inertia});
    Solved.setLinearVelocity(ToBullet(Velocity));
    Solved.setAngularVelocity(ToBullet(AngularVelocity));
    // With the same inertia about every axis the solver has no need of the rotation.
    const Vec3 centre = Current.Position + Current.Rotation * CentreOfMass;
    Solved.setWorldTransform(btTransform(btMatrix3x3::getIdentity(), ToBullet(centre)));
    Solved.updateInertiaTensor();
}

void Body::Advance(float step) {
    Velocity = FromBullet(Solved.getLinearVelocity());
    if (!IsRotationFrozen) {
        AngularVelocity = ClampLength(FromBullet(Solved.getAngularVelocity()), MaxAngularSpeed);
        // Prepare handed the solver no rotation, so what it holds now is the turn that undid overlaps.
        const Quat turned = FromBullet(Solved.getOrientation()) * Current.Rotation;
        Current.Rotation = glm::normalize(turned + Quat(0, AngularVelocity * (step / 2)) * turned);
    }
    // The new rotation must be in place by now, so that the body turns about its centre of mass
    // and not about its origin.
    Current.Position = FromBullet(Solved.getCenterOfMassPosition()) + Velocity * step - Current.Rotation * CentreOfMass;

    // Spin counts by the speed it gives the surface: 0.1 radians per second at a radius of 0.5 is
    // 0.05.
    const float surfaceSpeedSquared = SqrLength(Velocity) + SqrLength(AngularVelocity * InertiaRadius);
    StillFor = surfaceSpeedSquared < StillSpeed * StillSpeed ? StillFor + step : 0;
    if (StillFor < TimeToRest) return;
    Mode = State::Resting;
    Velocity = AngularVelocity = Vec3(0);
}

}  // namespace engine::physics
