/*
 * Runs the fixed step over the bodies and tells game code what touched. A step lets the bodies
 * begin, refreshes the queued colliders, updates the touches from them, solves, lets the bodies
 * end, and only then calls the listeners, so that whatever these change finds the step's
 * simulation finished. The order matters: touches are found from refreshed colliders, and the
 * solver works on the touches just found.
 */
#include "engine/physics/simulation/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Listeners.h"

namespace engine::physics {
namespace {

enum class Moment { Enter, Stay, Exit };

/// Calls `tell` for the listeners on the collider's object and on its body's, for as long as the news is true.
template <class Listener, class Tell>
void TellListeners(const Touch& touch, Moment moment, const Collider* collider, Tell tell) {
    // By the time of an exit the collider may be gone.
    if (!collider) return;
    const auto tellOn = [&](const SceneObject& object) {
        // Listed first, because a listener may add or destroy components.
        std::vector<Ref<Component>> listeners;
        for (const auto& component : object.Components()) {
            if (component->As<Listener>()) listeners.emplace_back(*component);
        }
        for (const Ref<Component>& listener : listeners) {
            if (moment == Moment::Stay && touch.HasEnded()) return;
            // An exit also reaches a listener that has been switched off, so that it can undo what
            // it did on entering.
            if (listener && (moment == Moment::Exit || listener->IsActiveAndEnabled()))
                Guarded([&] { tell(*listener->As<Listener>()); });
        }
    };
    const Rigidbody* const body = collider->Body();
    tellOn(collider->Object());
    // When the collider sits on the body's own object, its listeners have been told already.
    if (body && &body->Object() != &collider->Object()) tellOn(body->Object());
}

void TellSide(const Touch& touch, Moment moment, Collider* own, Collider* other, float normalSign) {
    if (touch.IsTrigger) {
        TellListeners<ITriggerListener>(touch, moment, own, [&](ITriggerListener& listener) {
            switch (moment) {
                case Moment::Enter: return listener.OnTriggerEnter(*other);
                case Moment::Stay: return listener.OnTriggerStay(*other);
                case Moment::Exit: return listener.OnTriggerExit(other);
            }
        });
    } else {
        TellListeners<ICollisionListener>(touch, moment, own, [&](ICollisionListener& listener) {
            // A solid touch is made only when a point was found, and it keeps its last points
            // after it ends, so there is a first one for exits too.
            const ContactPoint& point = touch.Points.All().front();
            // The stored normal runs from B toward A, and each side gets the one that points at
            // itself: for A standing on a floor B that is up, and for B it is down.
            const Collision collision{other, point.Point, point.Normal * normalSign};
            if (moment == Moment::Enter) {
                listener.OnCollisionEnter(collision);
            } else {
                listener.OnCollisionExit(collision);
            }
        });
    }
}

void TellBothSides(const Touch& touch, Moment moment) {
    // Taken first: the second side hears of the touch even when the first side's listener destroys its own object.
    Collider* const a = touch.ColliderA.Get();
    Collider* const b = touch.ColliderB.Get();
    TellSide(touch, moment, a, b, 1);
    TellSide(touch, moment, b, a, -1);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _solver(Time::FixedDeltaTime) {
    World::At(Phase::BeforeSteps).Subscribe(this, [this] { ShowBodies(1); });
    World::At(Phase::Simulation).Subscribe(this, &PhysicsWorld::Step);
    World::At(Phase::AfterSteps).Subscribe(this, [this] { ShowBodies(Time::StepFraction()); });
}

void PhysicsWorld::Add(Rigidbody& body) {
    body._worldIndex = _bodies.size();
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    // The last body fills the gap: of four, removing index 1 moves index 3 there. This also works
    // when the body is itself the last.
    _bodies.back()->_worldIndex = body._worldIndex;
    _bodies[body._worldIndex] = _bodies.back();
    _bodies.pop_back();
}

Grid& PhysicsWorld::CurrentSpace() {
    RefreshColliders();
    return _touches.Space();
}

void PhysicsWorld::ShowBodies(float stepFraction) {
    for (Rigidbody* body : _bodies) {
        body->AdoptPlacement();
        body->Show(stepFraction);
    }
}

void PhysicsWorld::Step() {
    for (Rigidbody* body : _bodies) body->BeginStep();
    RefreshColliders();
    _touches.Update();
    Solve();
    for (Rigidbody* body : _bodies) body->EndStep();
    Announce();
}

void PhysicsWorld::RefreshColliders() {
    for (const Ref<Collider>& collider : _stale) {
        if (collider) collider->Refresh();
    }
    _stale.clear();
}

void PhysicsWorld::Solve() {
    // A joint's two ends pull at each other, so neither may rest.
    const auto forEachJoint = [this](auto act) {
        for (const BallJoint* joint : _joints) {
            const Rigidbody* own = joint->Object().Get<Rigidbody>();
            const Rigidbody* connected = joint->_settings.Connected.Get();
            if (own && connected) act(joint->_settings, *own, *connected);
        }
    };
    // Runs before the bodies are gathered, because only moving ones are handed to the solver.
    // Disturb also sets StillFor back to zero in each step, so that it cannot add up to a rest.
    forEachJoint([](const BallJoint::Settings&, const Rigidbody& own, const Rigidbody& connected) {
        own._body->Disturb();
        connected._body->Disturb();
    });

    for (Rigidbody* body : _bodies) {
        if (!body->_body->IsMoving()) continue;
        body->MeasureMass();
        _solver.AddBody(*body->_body);
    }
    for (const auto& touch : _touches.All()) {
        // An ended touch has let go of its proxies, which AddContact would read.
        if (!touch->IsTrigger && !touch->HasEnded()) _solver.AddContact(*touch);
    }
    // Joints follow the bodies, because AddJoint measures the anchors from the centres of mass
    // that Prepare has just set.
    forEachJoint([this](const BallJoint::Settings& joint, const Rigidbody& own, const Rigidbody& connected) {
        _solver.AddJoint(*own._body, own.Object().TransformPoint(joint.Anchor), *connected._body,
                         connected.Object().TransformPoint(joint.ConnectedAnchor));
    });
    _solver.Solve();
}

void PhysicsWorld::Announce() {
    // Exits come first, so that an object reused since the last step leaves before it enters again.
    for (const auto& touch : _touches.All()) {
        // A touch that ended before it was announced gets no exit, as nobody heard it enter.
        if (touch->HasEnded() && std::exchange(touch->WasAnnounced, false)) TellBothSides(*touch, Moment::Exit);
    }
    for (const auto& touch : _touches.All()) {
        if (touch->HasEnded()) continue;
        // The flag is set before the listeners run. If one of them ends the touch here, Forget
        // keeps it and the next step tells the exit.
        if (!std::exchange(touch->WasAnnounced, true)) {
            TellBothSides(*touch, Moment::Enter);
        } else if (touch->IsTrigger) {
            TellBothSides(*touch, Moment::Stay);
        }
    }
    _touches.Forget();
}

}  // namespace engine::physics
