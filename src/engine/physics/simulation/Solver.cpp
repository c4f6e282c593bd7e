/*
 * Translates bodies, touches and joints into Bullet's types, solves them as one group and copies
 * the results back. Bodies must be added before the contacts and joints that refer to them, since
 * AddBody prepares their Solved state. Solve empties the lists for the next step but keeps the
 * manifolds for reuse.
 */
#include "engine/physics/simulation/Solver.h"

#include "engine/physics/geometry/BulletMath.h"

namespace engine::physics {
namespace {

/// Nothing is stacked in this game, so contacts settle in few passes. A chain needs more to stay taut.
constexpr int ContactPasses = 5;
constexpr int JointPasses = 24;

bool IsMoving(const Body* body) {
    return body && body->IsMoving();
}

}  // namespace

Solver::Solver(float step) {
    _info.m_timeStep = step;
    _info.m_numIterations = ContactPasses;
    // Overlaps are undone by position alone, so that a crowd never launches anyone.
    _info.m_splitImpulsePenetrationThreshold = 0;
    // The share of an error that one step corrects, for contacts and then for joints: at 0.4, an
    // overlap of 0.1 shrinks to about 0.06.
    _info.m_erp2 = 0.4f;
    _info.m_erp = 0.4f;
    // Slower impacts do not bounce, so a body can settle.
    _info.m_restitutionVelocityThreshold = 1.5f;
}

void Solver::AddBody(Body& body) {
    body.Prepare(_info.m_timeStep);
    _bodies.push_back(&body);
    _solvedBodies.push_back(&body.Solved);
}

void Solver::AddContact(Touch& touch) {
    Body* const a = touch.A->Carrier;
    Body* const b = touch.B->Carrier;
    if (!IsMoving(a) && !IsMoving(b)) return;

    // Grows only when a step has more contacts than any before it. The deque never moves its
    // elements as it grows, so the pointers stay valid.
    if (_contacts.size() == _manifolds.size()) {
        _manifolds.push_back(&_manifoldStore.emplace_back(nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT));
    }
    btPersistentManifold& manifold = *_manifolds[_contacts.size()];
    _contacts.push_back(&touch);
    manifold.setBodies(&SolvedOf(a), &SolvedOf(b));

    const std::span<const ContactPoint> points = touch.Points.All();
    manifold.setNumContacts(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        const btVector3 zero(0, 0, 0);
        btManifoldPoint& point = manifold.getContactPoint(static_cast<int>(i));
        point = btManifoldPoint(zero, zero, ToBullet(points[i].Normal), points[i].Gap);
        // With a floor B at height 0, a normal pointing up and a gap of -0.02, A's point lies at
        // -0.02, inside the floor.
        point.m_positionWorldOnA = ToBullet(points[i].Point + points[i].Normal * points[i].Gap);
        point.m_positionWorldOnB = ToBullet(points[i].Point);
        point.m_combinedFriction = std::min(touch.A->Friction, touch.B->Friction);
        point.m_combinedRestitution = std::max(touch.A->Bounciness, touch.B->Bounciness);
        // The solver starts from the last step's impulse, which helps so few passes suffice.
        // Touches clears the impulses when the number of points changes.
        point.m_appliedImpulse = touch.Impulses[i];
    }
}

void Solver::AddJoint(Body& a, const Vec3& pointA, Body& b, const Vec3& pointB) {
    if (!a.IsMoving() && !b.IsMoving()) return;
    btRigidBody& solvedA = SolvedOf(&a);
    btRigidBody& solvedB = SolvedOf(&b);
    // Bullet wants each pivot in its body's own axes. Subtracting the centre is enough, because
    // Prepare leaves the solver's rotation at identity.
    btPoint2PointConstraint& joint =
        _jointStore.emplace_back(solvedA, solvedB, ToBullet(pointA) - solvedA.getCenterOfMassPosition(),
                                 ToBullet(pointB) - solvedB.getCenterOfMassPosition());
    joint.setOverrideNumSolverIterations(JointPasses);
    _joints.push_back(&joint);
}

btRigidBody& Solver::SolvedOf(Body* body) {
    // The shared body has no mass, so nothing can push it.
    return IsMoving(body) ? body->Solved : _world;
}

void Solver::Solve() {
    // The count comes from the contacts, because manifolds beyond it still hold an earlier step's
    // data.
    _solver.solveGroup(_solvedBodies.data(), static_cast<int>(_solvedBodies.size()), _manifolds.data(),
                       static_cast<int>(_contacts.size()), _joints.data(), static_cast<int>(_joints.size()), _info,
                       nullptr, nullptr);
    for (size_t contact = 0; contact < _contacts.size(); ++contact) {
        for (int i = 0; i < _manifolds[contact]->getNumContacts(); ++i) {
            _contacts[contact]->Impulses[i] = _manifolds[contact]->getContactPoint(i).m_appliedImpulse;
        }
    }
    for (Body* body : _bodies) body->Advance(_info.m_timeStep);

    _bodies.clear();
    _solvedBodies.clear();
    _contacts.clear();
    _joints.clear();
    _jointStore.clear();
}

}  // namespace engine::physics
