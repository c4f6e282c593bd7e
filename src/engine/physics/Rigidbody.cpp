/*
 * Carries poses between a physics Body and its scene object. BeginStep adopts what game code did
 * to the object and remembers the pose before the step, EndStep moves object and colliders to the
 * new pose, and Show blends the two in between. The shown pose records what the object was last
 * given, which tells a move by game code from the body's own. RefreshMode alone enters the body in
 * the world or takes it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {

using State = physics::Body::State;

Rigidbody::Rigidbody(const Settings& settings)
    : _body(std::make_unique<physics::Body>()), _isKinematic(settings.IsKinematic) {
    _body->Mass = settings.Mass;
    _body->UsesGravity = settings.UsesGravity;
    _body->Drag = settings.Drag;
    _body->AngularDrag = settings.AngularDrag;
    _body->IsRotationFrozen = settings.FreezeRotation;
}

Rigidbody::~Rigidbody() = default;

float Rigidbody::Mass() const {
    return _body->Mass;
}

Vec3 Rigidbody::Velocity() const {
    // A held body keeps its stored velocity for WakeUp, but reports none.
    return _body->Mode == State::Held ? Vec3(0) : _body->Velocity;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (_isKinematic) return;
    _body->Velocity = velocity;
    // Setting zero does not wake a sleeping body.
    if (velocity != Vec3(0)) WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const {
    return _body->Mode == State::Held ? Vec3(0) : _body->AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (_isKinematic) return;
    _body->AngularVelocity = velocity;
    if (velocity != Vec3(0)) WakeUp();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (_isKinematic || force == Vec3(0)) return;
    // With a mass of 2, an Impulse of 10 adds 5 to the velocity at once, while a Force of 10 adds
    // 5 to the acceleration.
    const bool dependsOnMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool actsAtOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    (actsAtOnce ? _body->Velocity : _body->Acceleration) += dependsOnMass ? force / _body->Mass : force;
    WakeUp();
}

void Rigidbody::AddTorque(const Vec3& torque) {
    if (_body->IsRotationFrozen) return;
    // Torque 4 on inertia 2 over a step of 0.02 seconds adds 0.04 radians per second.
    // SetAngularVelocity ignores kinematic bodies and wakes sleeping ones.
    SetAngularVelocity(_body->AngularVelocity + torque / _body->Inertia() * Time::FixedDeltaTime);
}

bool Rigidbody::UsesGravity() const {
    return _body->UsesGravity;
}

void Rigidbody::SetUsesGravity(bool usesGravity) {
    // Setting the same value again leaves a resting body undisturbed.
    if (std::exchange(_body->UsesGravity, usesGravity) != usesGravity) _body->Disturb();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // Must be set before RefreshMode, which reads it to choose the mode.
    _isKinematic = isKinematic;
    if (isKinematic) Stop();
    RefreshMode();
}

void Rigidbody::Sleep() {
    // RefreshMode takes any mode but Placed to mean that the body is in the world, so a placed
    // body must not become Held.
    if (_body->Mode != State::Placed) _body->Mode = State::Held;
}

void Rigidbody::WakeUp() {
    _body->StillFor = 0;
    if (IsSleeping()) _body->Mode = State::Moving;
}

bool Rigidbody::IsSleeping() const {
    return _body->Mode == State::Held || _body->Mode == State::Resting;
}

void Rigidbody::OnCreate() {
    // Colliders that exist already may belong to a body higher up, or to none. Reading them again
    // attaches them to this one.
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->MarkStale();
}

void Rigidbody::OnEnable() {
    RefreshMode();
}

void Rigidbody::OnDisable() {
    Stop();
    RefreshMode();
}

void Rigidbody::OnDestroy() {
    // AttachTo erases the collider from this very list, which ends the loop and rules out a
    // range-based one. Marking them stale lets active colliders look for another body.
    while (!_colliders.empty()) {
        _colliders.back()->MarkStale();
        _colliders.back()->AttachTo(nullptr);
    }
}

void Rigidbody::OnPlacementChanged() {
    // Show raises _isShowing around its own changes, so only moves from elsewhere count.
    if (!_isShowing) _wasMoved = true;
}

void Rigidbody::RefreshMode() {
    const bool isSimulated = IsActiveAndEnabled() && !_isKinematic;
    // Returning when nothing changes keeps the watcher and the world entry paired: each is added
    // once and removed once.
    if (isSimulated == (_body->Mode != State::Placed)) return;
    _body->Mode = isSimulated ? State::Moving : State::Placed;
    _body->StillFor = 0;
    auto& world = World::Get<physics::PhysicsWorld>();
    if (isSimulated) {
        // Setting all three poses alike leaves nothing to blend from an old place and nothing for
        // AdoptPlacement to find.
        _body->Current.Position = _previousPosition = _shownPosition = Object().Position();
        _body->Current.Rotation = _previousRotation = _shownRotation = Object().Rotation();
        Object().AddWatcher(*this);
        world.Add(*this);
    } else {
        Object().RemoveWatcher(*this);
        world.Remove(*this);
    }
    // Until now the colliders stood at the last step's pose, which the object may not.
    for (Collider* collider : _colliders) collider->MarkStale();
}

void Rigidbody::Stop() {
    _body->Velocity = _body->AngularVelocity = _body->Acceleration = Vec3(0);
}

void Rigidbody::AdoptPlacement() {
    if (!std::exchange(_wasMoved, false)) return;
    // Position and rotation are adopted separately: turning an object must not pull its body back to where it is being
    // shown.
    if (const Vec3 position = Object().Position(); position != _shownPosition) {
        // The previous position changes too, so a teleport is not shown as a slide.
        _body->Current.Position = _previousPosition = _shownPosition = position;
        _body->Disturb();
    }
    if (const Quat rotation = Object().Rotation(); rotation != _shownRotation) {
        _body->Current.Rotation = _previousRotation = _shownRotation = rotation;
    }
}

void Rigidbody::BeginStep() {
    // A turn made in a physics callback belongs to this step, and is shown as smoothly as the step's movement.
    const Quat rotationBefore = _body->Current.Rotation;
    AdoptPlacement();
    // Read after adopting, so a jump in position is not smoothed, whereas the rotation goes back
    // to its value before the turn.
    _previousPosition = _body->Current.Position;
    _previousRotation = rotationBefore;
    if (!std::exchange(_areCollidersAdrift, false)) return;
    for (Collider* collider : _colliders) collider->MarkStale();
}

void Rigidbody::EndStep() {
    // A body that has not moved costs no further work.
    if (_body->Current.Position == _shownPosition && _body->Current.Rotation == _shownRotation) return;
    Show(1);
    // The colliders ignored the change made by Show, so they are placed here.
    for (Collider* collider : _colliders) collider->Place();
}

void Rigidbody::MeasureMass() {
    // The frozen check comes first, so the stale flag survives until the mass is needed.
    if (_body->IsRotationFrozen || !std::exchange(_isMassStale, false)) return;
    // Starts inside out, so the first solid collider replaces it. If there is none, Min stays
    // above Max and the old values are kept.
    physics::Extent bounds{Vec3(Physics::Unlimited), Vec3(-Physics::Unlimited)};
    for (const Collider* collider : _colliders) {
        if (collider->IsTrigger()) continue;
        bounds = {glm::min(bounds.Min, collider->_proxy->Bounds.Min),
                  glm::max(bounds.Max, collider->_proxy->Bounds.Max)};
    }
    if (bounds.Min.x > bounds.Max.x) return;
    const Vec3 centre = (bounds.Min + bounds.Max) / 2.f;
    // The conjugate of a unit quaternion is its inverse, which turns the world offset into the
    // body's own axes.
    _body->CentreOfMass = glm::conjugate(_body->Current.Rotation) * (centre - _body->Current.Position);
    // A third of the diagonal: bounds of 2 by 1 by 2 have a diagonal of 3 and give 1.
    _body->InertiaRadius = glm::distance(bounds.Min, bounds.Max) / 3;
}

void Rigidbody::Show(float stepFraction) {
    const auto& [position, rotation] = _body->Current;
    const bool isPresent = stepFraction >= 1;
    const Vec3 shownPosition = isPresent ? position : Lerp(_previousPosition, position, stepFraction);
    Quat shownRotation = rotation;
    if (!isPresent && _previousRotation != rotation) {
        // A quaternion and its negative are the same rotation. Taking the one nearer to the
        // previous makes the blend turn the short way.
        const Quat nearSide = glm::dot(_previousRotation, rotation) < 0 ? -rotation : rotation;
        // Mixing two unit quaternions shortens the result, so it is brought back to unit length.
        shownRotation = glm::normalize(_previousRotation * (1 - stepFraction) + nearSide * stepFraction);
    }
    if (shownPosition == _shownPosition && shownRotation == _shownRotation) return;

    // Keeps OnPlacementChanged, here and in the colliders, from treating this as a move by game
    // code.
    _isShowing = true;
    Object().SetPosition(shownPosition);
    if (shownRotation != _shownRotation) Object().SetRotation(shownRotation);
    _isShowing = false;
    // Reading a placement is also what makes the object report its next change.
    _shownPosition = Object().Position();
    _shownRotation = Object().Rotation();
    // A collider may sit on a child object, whose placement has to be read as well.
    for (const Collider* collider : _colliders) collider->Object().PlacementVersion();
}

}  // namespace engine
