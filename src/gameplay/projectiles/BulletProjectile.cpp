/*
 * Clears the trail before each flight, so a reused shot draws no streak from its last impact, and
 * deals its damage before Arrive, which may recycle it.
 */
#include "gameplay/projectiles/BulletProjectile.h"

namespace gameplay {
namespace {

constexpr size_t MaxTargets = 10;

}  // namespace

void BulletProjectile::OnSetupEnded() {
    if (_trail) _trail->Clear();
    BaseProjectile::OnSetupEnded();
}

void BulletProjectile::OnFlightEnded(bool withCollision, Collider* other) {
    BaseProjectile::OnFlightEnded(withCollision, other);
    std::array<Collider*, MaxTargets> targets;
    DamageAround(Object().Position(), _radius, targets);
    Arrive();
}

}  // namespace gameplay
