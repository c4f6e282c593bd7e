#pragma once

#include "engine/physics/Collider.h"

// A component hears of touches by implementing one of these. It must sit on the collider's object or on that of the
// collider's body. Both sides are told after the physics step, in the order in which the touches began. One of the two
// needs a Rigidbody, which may be kinematic. Every enter is followed by an exit, also when a collider is switched off.

namespace engine {

/// Hears of overlaps in which one of the colliders, or both, is a trigger.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later step of the overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// `other` is null when it left by being destroyed.
    virtual void OnTriggerExit(Collider* /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision {
    /// Null only in an exit, when the other collider was destroyed.
    Collider* Other = nullptr;
    Vec3 Point{0};
    /// Away from the other collider.
    Vec3 Normal{0};
};

/// Hears of contacts between solid colliders.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ICollisionListener() = default;
};

}  // namespace engine
