#pragma once

#include "gameplay/projectiles/BulletProjectile.h"

namespace gameplay {

/// A pellet, whose damage is multiplied once it has flown beyond a distance.
class ShotgunProjectile final : public BulletProjectile {
public:
    using BulletProjectile::BulletProjectile;

private:
    void OnSetupEnded() override;
    void OnFlightUpdate(const Vec3& startPosition, const Vec3& targetPos, float normalizedFlightDuration) override;
    void OnFlightEnded(bool withCollision, Collider* other) override;

    float _extraDamageRadius = 0;
    float _extraDamageMultiplier = 1;
    float _flightDistance = 0;
};

}  // namespace gameplay
