/*
 * Each flight update records the distance covered, and the end of the flight turns it into a
 * damage multiplier before the bullet's own handling runs.
 */
#include "gameplay/player/projectiles/ShotgunProjectile.h"

namespace gameplay {

void ShotgunProjectile::OnSetupEnded() {
    _extraDamageRadius = _propertyGroup->Get<float>(PropertyId::ExtraDamageRadius);
    _extraDamageMultiplier = _propertyGroup->Get<float>(PropertyId::ExtraDamage);
    _flightDistance = 0;
    BulletProjectile::OnSetupEnded();
}

void ShotgunProjectile::OnFlightUpdate(const Vec3& startPosition, const Vec3& targetPos,
                                       float normalizedFlightDuration) {
    BulletProjectile::OnFlightUpdate(startPosition, targetPos, normalizedFlightDuration);
    _flightDistance = normalizedFlightDuration * glm::distance(startPosition, targetPos);
}

void ShotgunProjectile::OnFlightEnded(bool withCollision, Collider* other) {
    // With a radius of 5 and a multiplier of 0.5, a flight of 8 halves the damage, while one of
    // exactly 5 leaves it alone.
    if (_flightDistance > _extraDamageRadius) _damage *= _extraDamageMultiplier;
    BulletProjectile::OnFlightEnded(withCollision, other);
}

}  // namespace gameplay
