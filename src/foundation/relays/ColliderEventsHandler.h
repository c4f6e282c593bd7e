#pragma once

#include "engine/physics/Listeners.h"

namespace foundation {

/// Turns the touches of the collider on its object into events.
class ColliderEventsHandler final : public Component, public ITriggerListener, public ICollisionListener {
public:
    Collider& GetCollider() const { return Object().Require<Collider>(); }

    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerStay;
    /// Null when the other left by being destroyed.
    Event<Collider*> TriggerExited;
    Event<const Collision&> CollisionEntered;
    Event<const Collision&> CollisionExited;

private:
    void OnTriggerEnter(Collider& other) override { TriggerEntered.Raise(other); }
    void OnTriggerStay(Collider& other) override { TriggerStay.Raise(other); }
    void OnTriggerExit(Collider* other) override { TriggerExited.Raise(other); }
    void OnCollisionEnter(const Collision& collision) override { CollisionEntered.Raise(collision); }
    void OnCollisionExit(const Collision& collision) override { CollisionExited.Raise(collision); }
};

}  // namespace foundation
