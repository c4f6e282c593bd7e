/*
 * Enters the joint in the PhysicsWorld while it is enabled, and takes it out again afterwards.
 */
#include "engine/physics/BallJoint.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {

void BallJoint::OnEnable() {
    World::Get<physics::PhysicsWorld>().Add(*this);
}

void BallJoint::OnDisable() {
    World::Get<physics::PhysicsWorld>().Remove(*this);
}

}  // namespace engine
