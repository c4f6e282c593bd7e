/*
 * Shows the movement core's state on the car's model, frame by frame. Speed lines, body tilt and
 * wheels are set from its velocity and heading, and nothing is written back to it. During a pause
 * only the speed lines change, so body and wheels hold their last pose.
 */
#include "gameplay/player/view/PBCarView.h"

#include "engine/core/Time.h"
#include "foundation/math/VectorOps.h"

namespace gameplay {
namespace {

constexpr float TiltRate = 5;
constexpr float SteepestClimb = 0.4f;
/// The shares of the top speed at which the speed lines begin and are at their full length.
constexpr float SpeedLinesFrom = 0.9f;
constexpr float SpeedLinesFull = 1.2f;

}  // namespace

void PBCarView::OnUpdate() {
    if (_settings.MovementCore->IsPaused()) {
        if (_settings.SpeedEffect) _settings.SpeedEffect->SetSpeedMultiplier(0);
        return;
    }
    UpdateSpeedEffect();
    UpdateView();
    SetSteeringWheels();
}

void PBCarView::UpdateSpeedEffect() {
    if (!_settings.SpeedEffect) return;
    const PBMovementCore& core = *_settings.MovementCore;
    const float share = glm::length(core.CurrentVelocity()) / core.MaxMotorSpeed();
    // At 1.05 times the top speed this gives 0.5, halfway from 0.9 to 1.2.
    _settings.SpeedEffect->SetSpeedMultiplier(InverseLerp(SpeedLinesFrom, SpeedLinesFull, share));
}

void PBCarView::UpdateView() {
    SceneObject& view = *_settings.ViewTransform;
    const float blend = Time::DeltaTime() * TiltRate;
    if (_forcedRotation) return view.SetRotation(Slerp(view.Rotation(), *_forcedRotation, blend));

    // A car that only falls, or has not made its first step, stays level.
    const PBMovementCore& core = *_settings.MovementCore;
    const Vec3& forward = core.Forward();
    const bool hasHeading = SqrLength(VectorOps::To2(forward)) > 0.01f;
    // Only the height is limited: a heading of (0.6, 0.8, 0) becomes (0.6, 0.4, 0), a climb of
    // about 34 degrees.
    const Quat target =
        hasHeading ? LookRotation(VectorOps::WithY(forward, std::clamp(forward.y, -SteepestClimb, SteepestClimb)),
                                  -core.Down())
                   : Object().Rotation();
    const Vec3 eased = EulerAngles(Slerp(view.Rotation(), target, blend));
    // Yaw comes straight from the object, so the body turns without lag while pitch and roll are
    // eased.
    view.SetRotation(Euler(eased.x, EulerAngles(Object().Rotation()).y, eased.z));
}

void PBCarView::SetSteeringWheels() {
    const PBMovementCore& core = *_settings.MovementCore;
    const float limit = _settings.MaxForwardWheelsRotation;
    const float steering = std::clamp(core.RelativeTargetRotationAngle(), -limit, limit);
    const float travel = glm::length(core.CurrentVelocity()) * Time::DeltaTime();
    for (Wheel& wheel : _wheels) {
        if (!wheel.Node) wheel.Node = _settings.ViewTransform->Find(wheel.Name);
        // The node's local height serves as the wheel's radius, so it must not be zero. With a
        // radius of 0.5, a travel of 0.5 rolls the wheel by one radian, about 57 degrees.
        const float radius = wheel.Node->LocalPosition().y;
        wheel.Roll = std::fmod(wheel.Roll + glm::degrees(travel / radius), 360.f);
        wheel.Node->SetLocalRotation(Euler(wheel.Roll, wheel.IsSteered ? steering : 0, 0));
    }
}

}  // namespace gameplay
