/*
 * Moves a car once per physics step in a fixed order: it senses ground, walls and slope, then
 * works out drift, speed, heading and gravity. The sensing steps fill in the normals, the
 * directions and the flight flag that the later steps read. Drift is worked out before the turn,
 * so it uses the angles left by the previous step. A forced velocity suspends the drive, the
 * steering and gravity, and is written last so that it has the final word.
 */
#include "gameplay/player/movement/PBMovementCore.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/player/view/PBCarView.h"

namespace gameplay {
namespace {

constexpr float Step = Time::FixedDeltaTime;
/// A gentler turn never builds a drift.
constexpr float DriftAngle = 45;
constexpr int WallRays = 8;
/// Even at the top of a jump a car leaves this range of heights sooner, unless something holds it up.
constexpr float HoverRange = 0.2f;
constexpr float PerchTime = 0.65f;
const Vec3 GlobalDown(0, -1, 0);

float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

template <class Vector>
bool IsZero(const Vector& vector) {
    return SqrLength(vector) < 1e-10f;
}

}  // namespace

void PBMovementCore::SetInput(Vec2 inputAxis, float cameraAngle) {
    _axisInput = inputAxis;
    _cameraAngle = cameraAngle;
}

void PBMovementCore::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    isPaused ? Body().Sleep() : Body().WakeUp();
}

void PBMovementCore::Push(const Vec3& velocity, float duration, EaseExtension::Type ease) {
    Run(EasePush(velocity, duration, ease));
}

Task PBMovementCore::EasePush(Vec3 velocity, float duration, EaseExtension::Type ease) {
    for (float time = 0; time < duration; time += Step) {
        // Only the ground drive in Move reads this, so time spent in flight uses up the push
        // without effect.
        _additionalVelocity = Lerp(velocity, Vec3(0), EaseExtension::ApplyEase(time / duration, ease));
        co_await NextPhysicsStep();
    }
    _additionalVelocity = Vec3(0);
}

void PBMovementCore::ForceSetVelocity(const Vec3& velocity, float forTime) {
    ForcedVelocity.Raise();
    _forcedVelocity = velocity;
    if (forTime > 0) RemoveForcedVelocity(forTime);
}

void PBMovementCore::RemoveForcedVelocity(float forTime) {
    Run(EndForcedVelocity(forTime));
}

Task PBMovementCore::EndForcedVelocity(float delay) {
    co_await Delay(delay);
    _forcedVelocity.reset();
}

void PBMovementCore::ForceSetDirection(const Quat& rotation) {
    if (PBCarView* view = Object().GetInChildren<PBCarView>()) view->ForceSetRotation(rotation);
}

void PBMovementCore::RemoveForcedRotation() {
    if (PBCarView* view = Object().GetInChildren<PBCarView>()) view->RemoveForcedRotation();
}

void PBMovementCore::HandleCollision(const Rigidbody& with) {
    // With a multiplier of 1, a body of half this car's mass halves the speed and one of equal
    // mass stops the car. The clamp keeps a heavier body from making the speed negative.
    _currentSpeed *= 1 - Clamp01(with.Mass() / Body().Mass() * _collisionSlowdownMultiplier);
}

void PBMovementCore::UpdateProperties() {
    _motorMaxSpeed = Group().Get(PropertyId::Speed, 10.f);
    _collisionSlowdownMultiplier = Group().Get(PropertyId::SlowdownMultiplier, 1.f);
}

void PBMovementCore::OnEnable() {
    PropertyHandler::OnEnable();
    if (IsBound()) UpdateProperties();
}

void PBMovementCore::OnFixedUpdate() {
    if (_isPaused) return;
    CheckGrounded();
    CheckWall();
    CheckSlopeAndDirections();
    CalcSkidValue();
    Move();
    Rotate();
    ApplyGravity();
    ApplyForcedVelocity();
}

void PBMovementCore::CheckGrounded() {
    // The cast starts at the capsule's centre, so the centre's height is added to reach the car's
    // root and a little below it.
    const float length = _settings.Collider->Centre().y + _settings.GroundSensorsDistance;
    const bool sensesGround =
        Physics::SphereCast(SensorOrigin(), _settings.GroundSensorsThreshold, GlobalDown, length, _settings.GroundMask)
            .has_value();
    _hoverTime += Step;
    // Sensed ground, a forced velocity or a height change above 0.2 restarts the watch from the
    // present height. Only a car that hangs at one height for more than 0.65 seconds without any
    // of these counts as perched.
    if (sensesGround || _forcedVelocity || std::abs(Position().y - _hoverHeight) > HoverRange) {
        _hoverHeight = Position().y;
        _hoverTime = 0;
    }
    const bool isGrounded = sensesGround || IsPerched();
    // The new value is stored before the event is raised, so a listener that asks IsGrounded gets
    // the same answer.
    if (std::exchange(_isGrounded, isGrounded) != isGrounded) OnChangeGroundedValue.Raise(isGrounded);
}

bool PBMovementCore::IsPerched() const {
    return _hoverTime > PerchTime;
}

void PBMovementCore::CheckWall() {
    _wallNormal.reset();
    const Vec3 origin = Position() + Axis::Up * _settings.WallSensorsHeight;
    for (int ray = 0; ray < WallRays && !_wallNormal; ++ray) {
        // Rays go out every 45 degrees, starting ahead, and the first hit ends the search, so a
        // wall ahead takes precedence over one beside the car.
        const Vec3 direction = AngleAxis(360.f * ray / WallRays, Object().Up()) * _globalForward;
        if (const auto hit =
                Physics::Raycast(origin, direction, _settings.WallSensorsThreshold, _settings.GroundMask)) {
            _wallNormal = hit->Normal;
        }
    }
}

void PBMovementCore::CheckSlopeAndDirections() {
    _prevGroundNormal = _groundNormal;
    const float length = 2 * _settings.Collider->Centre().y + 0.5f;
    const auto slope =
        Physics::SphereCast(SensorOrigin(), _settings.SlopeSensorsThreshold, GlobalDown, length, _settings.GroundMask);
    _globalForward = Object().Forward();
    _isFlight = !IsPerched() && (!_isGrounded || !slope);
    if (_isFlight) return OnFlight();

    // The slope can be empty here only for a perched car, which is why that case is tested first
    // and given a level normal.
    _groundNormal = IsPerched() ? Axis::Up : slope->Normal;
    _forward = VectorOps::WithY(_globalForward, Normalized(ProjectOnPlane(_globalForward, _groundNormal)).y);
    // The part of straight down that presses into the surface: full length on level ground, half
    // of it on a slope of 60 degrees.
    _down = _groundNormal * glm::dot(GlobalDown, _groundNormal);
}

void PBMovementCore::OnFlight() {
    // The zero normal also makes a landing on a slope count as a change of slope in ApplyGravity.
    _groundNormal = Vec3(0);
    _forward = Normalized(CurrentVelocity());
    _down = GlobalDown;
}

void PBMovementCore::CalcSkidValue() {
    const bool decays =
        std::abs(_relativeRotationAngle) < DriftAngle || glm::length(CurrentVelocity()) < _settings.MinSkidSpeed;
    // A steady turn of 5 degrees per step takes the drift from 0 to 1 in a fifth of a second;
    // without a hard turn it falls by 1 per second.
    _driftValue += Step * (decays ? -Sign(_driftValue) : _currentRotationAngle);
    _driftValue = std::clamp(_driftValue, -1.f, 1.f);
    if (_driftValue != 0) Drifting.Raise(_driftValue);
}

void PBMovementCore::Move() {
    if (_forcedVelocity) return;
    if (_isFlight) {
        // Follows the real speed of the flight, so that the drive carries on from it after
        // landing.
        _currentSpeed = glm::length(CurrentVelocity());
        return;
    }

    const float shortfall = glm::length(_axisInput) * _motorMaxSpeed - _currentSpeed;
    // A shortfall beyond the rate changes the speed by the full rate; a smaller one closes
    // gradually. At a rate of 20, a shortfall of 50 adds 20 per second and one of 5 adds 5.
    _currentSpeed += Step * std::clamp(shortfall, -_settings.AccelerationRate, _settings.AccelerationRate);
    _currentSpeed = std::clamp(_currentSpeed, 0.f, _settings.MaxMovementSpeed);

    const Vec3 direction = VectorOps::RotateVectorByYAxis(_forward, _driftValue * _settings.SkidMultiplier);
    // On a slope the direction is longer than 1, since only its height was replaced: straight up
    // 30 degrees it is about 1.12. The clamp keeps the car from climbing faster than its current
    // speed.
    Vec3 driven = ClampLength(direction * _currentSpeed, _currentSpeed);
    // Only travel into the wall loses that part; travel away from it is left alone, so the car can
    // leave.
    if (_wallNormal && glm::dot(driven, *_wallNormal) < 0) driven = ProjectOnPlane(driven, *_wallNormal);

    const Vec3 velocity = _speedMultiplier * driven + _additionalVelocity;
    Body().SetVelocity(velocity);
    if (!IsZero(velocity)) Moving.Raise(glm::length(velocity) / _motorMaxSpeed);
}

void PBMovementCore::Rotate() {
    // Only the level part of the movement counts: a climb or a fall is no reason to turn.
    const Vec2 heading = VectorOps::To2(_forward);
    const bool isSteered = !_isFlight && !_forcedVelocity && !IsZero(_axisInput);
    // Without steering the car turns to its direction of travel, or keeps its facing when that has
    // no level part to take a yaw from.
    const float targetYaw = isSteered ? YawOf(_axisInput) + _cameraAngle
                                      : YawOf(IsZero(heading) ? VectorOps::To2(_globalForward) : heading);
    _relativeRotationAngle =
        SignedAngle(Object().Forward(), VectorOps::RotateVectorByYAxis(Axis::Forward, -targetYaw), Axis::Up);

    // Turning fades with speed: at half the motor's top speed the car turns at half the rate, and
    // at a standstill not at all. The test avoids a division by zero.
    const float grip = _motorMaxSpeed > 0 ? Clamp01(_currentSpeed / _motorMaxSpeed) : 0;
    const float largestTurn = _settings.RotationSpeed * Step;
    _currentRotationAngle = std::clamp(_relativeRotationAngle, -largestTurn, largestTurn) * grip;
    Object().SetRotation(Object().Rotation() * AngleAxis(_currentRotationAngle, Axis::Up));
}

void PBMovementCore::ApplyGravity() {
    // The engine's gravity acts only in free flight; on the ground the force below takes its
    // place.
    Body().SetUsesGravity(_isFlight && !_forcedVelocity);
    if (_isFlight || _forcedVelocity) return;

    Vec3 pull = (_settings.LockOnSlope ? _down : GlobalDown) * _settings.GravityMultiplier;
    if (_groundNormal.y != 1 && _groundNormal.y != 0) {
        if (!IsZero(_groundNormal - _prevGroundNormal)) pull *= _settings.GravityMultiplierOnSlideChange;
        const float surfaceAngle = Angle(Axis::Up, _groundNormal);
        if (surfaceAngle > _settings.MaxClimbableSlopeAngle && surfaceAngle <= 89) {
            // Replaces the pull instead of scaling it. With the default settings, a slope of 60
            // degrees gets 30 * 0.5 = 15 times gravity, straight down; the full factor applies
            // only if the climbable limit is set below 30.
            pull = GlobalDown * _settings.GravityMultiplierIfUnclimbableSlope * (surfaceAngle <= 30 ? 1 : 0.5f);
        }
    }
    Body().AddForce(pull * -Physics::Gravity.y, ForceMode::Acceleration);
}

void PBMovementCore::ApplyForcedVelocity() {
    if (_forcedVelocity) Body().SetVelocity(*_forcedVelocity);
}

}  // namespace gameplay
