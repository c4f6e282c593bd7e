/*
 * Steers the hull toward the wanted velocity on each Move, and shifts the object only while the
 * hull is nearly in line with it. The turret turns separately, through the same Turn.
 */
#include "gameplay/enemies/movement/TankMovement.h"

#include "engine/di/Container.h"

namespace gameplay {

void TankMovement::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
}

void TankMovement::Move(const Vec3& velocity, bool lookForward) {
    if (CanMoveWithoutTurning(velocity)) {
        Object().SetPosition(Object().Position() + velocity * _pauseService->DeltaTime());
    }
    if (lookForward) Look(velocity);
    // The hull turns even when the tank had to stand still, or it would not come within the
    // threshold.
    TurnToDirection(velocity);
}

void TankMovement::Look(const Vec3& direction) {
    Turn(*_settings.TankTower, direction, _settings.TowerRotationSpeed);
}

bool TankMovement::CanMoveWithoutTurning(const Vec3& to) const {
    return std::abs(SignedAngle(Object().Forward(), to, Axis::Up)) < _settings.TurningThreshold;
}

void TankMovement::TurnToDirection(const Vec3& direction) {
    Turn(Object(), direction, _settings.RotationSpeed);
}

void TankMovement::Turn(SceneObject& part, const Vec3& direction, float maxSpeed) const {
    // The remaining angle serves as the speed, up to the limit: with a limit of 90, a part 120
    // degrees off turns at 90 per second and one 40 off at 40, so it slows as it lines up.
    const float speed = std::clamp(SignedAngle(part.Forward(), direction, Axis::Up), -maxSpeed, maxSpeed);
    part.SetLocalRotation(
        glm::normalize(part.LocalRotation() * AngleAxis(speed * _pauseService->DeltaTime(), Axis::Up)));
}

}  // namespace gameplay
