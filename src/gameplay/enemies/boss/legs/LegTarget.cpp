/*
 * Holds a foot at its own world position, and blends it from start to goal while a step is on.
 */
#include "gameplay/enemies/boss/legs/LegTarget.h"

#include "engine/core/Time.h"

namespace gameplay {

void LegTarget::OnEnable() {
    Object().SetLocalPosition(_restPosition);
    _position = Object().Position();
    _movement = {};
}

void LegTarget::MoveTo(const Vec3& targetPosition) {
    // A step under way keeps its start and progress; only its goal moves.
    if (!IsMoving()) _movement = {.IsActive = true, .FromPosition = _position};
    _movement.ToPosition = targetPosition;
}

void LegTarget::OnUpdate() {
    if (!IsMoving()) return;
    _movement.Progress = Clamp01(_movement.Progress + Time::DeltaTime() * _settings.StepSpeed);
    _position = Lerp(_movement.FromPosition, _movement.ToPosition, _movement.Progress) +
                Axis::Up * _settings.StepCurve.Evaluate(_movement.Progress);
    if (_movement.Progress < 1) return;
    // Cleared before the event, so a listener can begin the next step at once.
    _movement.IsActive = false;
    StepEnded.Raise();
}

}  // namespace gameplay
