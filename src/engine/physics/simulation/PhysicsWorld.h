#pragma once

#include "engine/core/World.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Solver.h"

namespace engine::physics {

/// Runs the physics steps and keeps the simulation and the scene's objects in agreement.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(BallJoint& joint) { _joints.push_back(&joint); }
    void Remove(BallJoint& joint) { std::erase(_joints, &joint); }
    void Place(Proxy& proxy, const Shape& volume, Layer layer) { _touches.Place(proxy, volume, layer); }
    void Remove(Proxy& proxy) { _touches.Remove(proxy); }
    void RefreshLater(Collider& collider) { _stale.emplace_back(collider); }
    void SetLayersCollide(Layer first, Layer second, bool collide) {
        _touches.SetLayersCollide(first, second, collide);
    }

    /// The grid, with everything in it that game code has moved or switched on so far.
    Grid& CurrentSpace();

private:
    void ShowBodies(float stepFraction);
    void Step();
    void RefreshColliders();
    void Solve();
    void Announce();

    Touches _touches;
    Solver _solver;
    /// Those that physics moves: neither kinematic nor switched off.
    std::vector<Rigidbody*> _bodies;
    std::vector<BallJoint*> _joints;
    std::vector<Ref<Collider>> _stale;
};

}  // namespace engine::physics
