#pragma once

#include "gameplay/player/projectiles/PersistentDamageProjectile.h"

namespace gameplay {

/// A burning projectile whose fire, once landed, sweeps back to where it was thrown from.
class EvolvedMolotov final : public PersistentDamageProjectile {
public:
    using PersistentDamageProjectile::PersistentDamageProjectile;

private:
    void OnSetupEnded() override;
    void OnFlightEnded(bool withCollision, Collider* other) override;
    Task MoveToTarget(Vec3 target);
    void UpdatePos(const Vec3& start, const Vec3& target, float normalizedFlightDuration);

    Vec3 _driftTarget{0};
};

}  // namespace gameplay
