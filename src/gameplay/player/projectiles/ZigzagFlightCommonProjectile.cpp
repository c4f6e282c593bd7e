/*
 * Each update finds the point on the straight path, faces along it and then shifts the object
 * sideways by a triangle wave of the distance travelled.
 */
#include "gameplay/player/projectiles/ZigzagFlightCommonProjectile.h"

namespace gameplay {
namespace {

/// Rises from 0 to `length` and falls back, again and again.
float PingPong(float value, float length) {
    // With a length of 3, the values 2 and 4 both give 2, and 6 gives 0 again.
    return length - std::abs(std::fmod(value, 2 * length) - length);
}

}  // namespace

void ZigzagFlightCommonProjectile::OnFlightUpdate(const Vec3& startPosition, const Vec3& targetPos,
                                                  float normalizedFlightDuration) {
    const Vec3 onPath = PointOfFlight(startPosition, targetPos, normalizedFlightDuration);
    // At 0 `_prevPos` doesn't yet belong to this flight, so it gives no heading.
    if (normalizedFlightDuration != 0) Object().SetRotation(LookRotation(onPath - _prevPos));
    _prevPos = onPath;

    const float travelled = glm::distance(startPosition, targetPos) * normalizedFlightDuration;
    // The rotation must be set by now, since it decides which way is right.
    Object().SetPosition(onPath + Object().Right() * PingPong(travelled, _zigzagIterationDistance) * _xOffset);
}

}  // namespace gameplay
