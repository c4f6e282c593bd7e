/*
 * Collects requests to move and look, and applies them to the rigid body in physics steps. A
 * request lasts through the steps of the frame that takes it up, and is then dropped. Pushes,
 * pauses and lost ground hold back the steering.
 */
#include "gameplay/enemies/movement/SimpleCharController.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace gameplay {
namespace {

constexpr float FastestRise = 10;

}  // namespace

void SimpleCharController::Move(const Vec3& velocity, bool lookForward) {
    // Clears what an earlier step used, but keeps a request not yet taken up, so Move and Look in
    // one frame add up.
    DropServedRequests();
    _requiredVelocity = velocity;
    if (lookForward) Look(velocity);
}

void SimpleCharController::Look(const Vec3& direction) {
    DropServedRequests();
    _requiredForward = direction;
}

void SimpleCharController::Push(const Vec3& velocity) {
    _pushedUntil = Time::Now() + PushSeconds;
    _settings.Rigidbody->AddForce(velocity);
}

void SimpleCharController::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    if (isPaused) {
        _settings.Rigidbody->Sleep();
    } else {
        _settings.Rigidbody->WakeUp();
    }
}

void SimpleCharController::OnDisable() {
    _pushedUntil = 0;
    _requiredVelocity = Vec3(0);
    _requiredForward.reset();
}

void SimpleCharController::OnFixedUpdate() {
    if (_isPaused) return;
    // Squeezed between two cars, a soldier would shoot up and over the border.
    Rigidbody& body = *_settings.Rigidbody;
    if (const Vec3 velocity = body.Velocity(); velocity.y > FastestRise)
        body.SetVelocity({velocity.x, FastestRise, velocity.z});
    // SetVelocity below would overwrite the push, so steering and the ground check wait until it
    // is over.
    if (Time::Now() < _pushedUntil) return;

    // A request serves all the steps of one frame, or walkers would slow down with the frame rate.
    if (_servedInFrame != Time::FrameCount()) DropServedRequests();
    _servedInFrame = Time::FrameCount();

    DetectGround();
    if (!_isGrounded) return;
    if (_requiredForward) {
        // Only the heading counts, so the body stays upright: a direction of (1, 0, 0) turns it by
        // 90 degrees.
        body.Object().SetRotation(glm::angleAxis(std::atan2(_requiredForward->x, _requiredForward->z), Axis::Up));
    }
    body.SetVelocity(_requiredVelocity);
}

void SimpleCharController::DetectGround() {
    const SceneObject& body = _settings.Rigidbody->Object();
    const Vec3& centre = _settings.Collider->Centre();
    // The ray starts at the collider's centre: upright, with a centre 1 above the origin and a
    // distance of 0.2, it reaches 0.2 below the origin.
    const float length = _settings.GroundCheckDistance + centre.y + std::sin(body.Rotation().x);
    const bool isGrounded =
        Physics::Raycast(body.Position() + centre, -Axis::Up, length, _settings.GroundLayerMask).has_value();
    if (std::exchange(_isGrounded, isGrounded) != isGrounded) GroundedChanged.Raise(isGrounded);
}

void SimpleCharController::DropServedRequests() {
    if (!std::exchange(_servedInFrame, std::nullopt)) return;
    _requiredVelocity = Vec3(0);
    _requiredForward.reset();
}

}  // namespace gameplay
