#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <deque>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Touches.h"

namespace engine::physics {

/// Gathers one step's bodies, contacts and joints, and has Bullet's solver move the bodies by that step.
class Solver {
public:
    explicit Solver(float step);

    /// The moving bodies come first.
    void AddBody(Body& body);
    void AddContact(Touch& touch);
    /// Holds two points together, each given in the world.
    void AddJoint(Body& a, const Vec3& pointA, Body& b, const Vec3& pointB);
    void Solve();

private:
    /// Whatever does not move in this step is, to the solver, part of the world.
    btRigidBody& SolvedOf(Body* body);

    btSequentialImpulseConstraintSolver _solver;
    btContactSolverInfo _info;
    btRigidBody _world{0, nullptr, nullptr};
    std::vector<Body*> _bodies;
    std::vector<btCollisionObject*> _solvedBodies;
    std::vector<Touch*> _contacts;
    /// One for each of the contacts, and some more left over from busier steps.
    std::vector<btPersistentManifold*> _manifolds;
    std::deque<btPersistentManifold> _manifoldStore;
    std::vector<btTypedConstraint*> _joints;
    std::deque<btPoint2PointConstraint> _jointStore;
};

}  // namespace engine::physics
