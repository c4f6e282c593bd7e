/*
 * Remembers the position at setup and, once the flight ends, drifts the fire back there, to a
 * height just above the target's.
 */
#include "gameplay/player/projectiles/EvolvedMolotov.h"

namespace gameplay {
namespace {

constexpr float DriftTime = 1;
constexpr float DriftRise = 1;

}  // namespace

void EvolvedMolotov::OnSetupEnded() {
    // Has to be read before the flight moves the object away.
    _driftTarget = Object().Position();
    _driftTarget.y = _targetPos.y + DriftRise;
    PersistentDamageProjectile::OnSetupEnded();
}

void EvolvedMolotov::OnFlightEnded(bool withCollision, Collider* other) {
    StartRoutine(MoveToTarget(_driftTarget));
    PersistentDamageProjectile::OnFlightEnded(withCollision, other);
}

Task EvolvedMolotov::MoveToTarget(Vec3 target) {
    const Vec3 start = Object().Position();
    for (float elapsed = 0; elapsed < _duration;) {
        co_await NextPhysicsStep();
        elapsed += _pauseService->FixedDeltaTime();
        // DriftTime sets the pace and _duration the length of the routine: at an elapsed time of
        // 0.5 the fire is half way.
        UpdatePos(start, target, elapsed / DriftTime);
    }
}

void EvolvedMolotov::UpdatePos(const Vec3& start, const Vec3& target, float normalizedFlightDuration) {
    Object().SetPosition(Lerp(start, target, normalizedFlightDuration));
}

}  // namespace gameplay
