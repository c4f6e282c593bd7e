#pragma once

#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

/// A bolt that damages one target. When it strikes one it bounces on to the next, and forks towards the others.
class ElectricGunProjectile final : public BaseProjectile {
public:
    /// Forks fork in turn; this is all that one shot and its offspring may make.
    static constexpr int MaxForksPerShot = 6;

    using BaseProjectile::BaseProjectile;
    using BaseProjectile::Setup;
    void Setup(const Vec3& targetPos, std::function<void()> arrivedCallback, PropertyGroup& propertyGroup,
               const SceneObject& projectileParent, LayerMask targetLayerMask, bool shouldCreateSubProjectiles,
               DamageDealerType damageDealerType);

private:
    void OnSetupEnded() override;
    void OnFlightEnded(bool withCollision, Collider* other) override;

    void DamageOneTarget();
    /// False when the chain ends here.
    bool TryRicochet(const Collider& struck);
    void CreateSubProjectiles(std::span<Collider* const> targets);

    int _maxRicochetCount = 0;
    float _ricochetRadius = 0;
    int _ricochetAmount = 0;
    bool _shouldCreateSubProjectiles = true;
    int _maxSubProjectilesAmount = 0;
    Template _subProjectileTemplate;
    /// Shared by a shot and all its forks; made at the first fork.
    std::shared_ptr<int> _forksLeft;
};

}  // namespace gameplay
