/*
 * Adds a launch effect and an explosion to the base flight. The end plays the impact and the
 * explosion, then deals the damage, and arrives last because the owner may recycle the shot.
 */
#include "gameplay/projectiles/CommonProjectile.h"

#include "foundation/effects/PlayEffect.h"

namespace gameplay {
namespace {

constexpr size_t MaxTargets = 10;

}  // namespace

void CommonProjectile::OnSetupEnded() {
    PlayEffect(*_scenePool, _settings.FlightStartedParticle, Object().Position(), {.Scale = 2 * _radius});
    BaseProjectile::OnSetupEnded();
}

void CommonProjectile::OnFlightEnded(bool withCollision, Collider* other) {
    BaseProjectile::OnFlightEnded(withCollision, other);
    const Vec3 position = Object().Position();
    // With the flag set a radius of 3 gives a scale of 6, otherwise 1.
    PlayEffect(*_scenePool, _settings.ExplosionParticle, position,
               {.Scale = _settings.SetExplosionDiameterAsScaleParticle ? 2 * _radius : 1});
    Blast(position);
    Arrive();
}

void CommonProjectile::Blast(const Vec3& centre) {
    std::array<Collider*, MaxTargets> targets;
    DamageAround(centre, _radius, targets);
}

}  // namespace gameplay
