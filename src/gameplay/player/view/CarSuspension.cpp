/*
 * The fixed update treats the body as a weight on damped springs, pushed by the car's
 * acceleration, and the frame update turns the swing into a shift and a tilt of the body node.
 * Drawing blends the last two physics steps, so the motion stays smooth at any frame rate.
 */
#include "gameplay/player/view/CarSuspension.h"

#include "engine/core/Time.h"

namespace gameplay {
namespace {

constexpr float Stiffness = 130;
// Well below critical damping, which is 2 * sqrt(130), about 22.8, so the body overshoots and
// rocks before it settles.
constexpr float Damping = 9;
/// The steady accelerations, sideways, upwards and forwards, that press the springs to their end stops.
const Vec3 FullLoad(60, 45, 22);
constexpr float MaxRoll = 13;
constexpr float MaxPitch = 6;
constexpr float MaxSink = 0.2f;
constexpr float IdleShudder = 0.012f;
constexpr float IdleShudderRate = 42;

}  // namespace

void CarSuspension::OnFixedUpdate() {
    // Copied before the pause check: both swings are then equal during a pause and the blend in
    // `OnUpdate` stands still.
    _lastSwing = _swing;
    if (_movementCore->IsPaused()) return;
    const Vec3 velocity = _movementCore->CurrentVelocity();
    const Vec3 acceleration = (velocity - std::exchange(_lastVelocity, velocity)) / Time::FixedDeltaTime;
    // The weight lags behind the car, hence the minus, and the conjugate brings it into the car's
    // own axes. Braking at 11 gives a forward load of 11 / 22 = 0.5, which settles at a pitch of 3
    // degrees.
    const Vec3 load = glm::conjugate(_movementCore->Object().Rotation()) * -acceleration / FullLoad;
    // The load may exceed the end stop of 1, so a hard landing throws the body faster, but the
    // limit of 6 contains the spike of a sudden change in velocity.
    _swingSpeed += (Stiffness * (glm::clamp(load, -6.f, 6.f) - _swing) - Damping * _swingSpeed) * Time::FixedDeltaTime;
    _swing = glm::clamp(_swing + _swingSpeed * Time::FixedDeltaTime, -1.f, 1.f);
}

void CarSuspension::OnUpdate() {
    if (!_body) {
        _body = Object().Find("Body");
        _restPosition = _body->LocalPosition();
    }
    const bool isEngineRunning = _movementCore->IsEnabled() && !_movementCore->IsPaused();
    const float shudder = isEngineRunning ? IdleShudder * std::sin(Time::SinceLevelLoad() * IdleShudderRate) : 0;
    const Vec3 swing = Lerp(_lastSwing, _swing, Time::StepFraction());
    _body->SetLocalPosition(_restPosition + Axis::Up * (swing.y * MaxSink + shudder));
    _body->SetLocalRotation(Euler(swing.z * MaxPitch, 0, -swing.x * MaxRoll));
}

}  // namespace gameplay
