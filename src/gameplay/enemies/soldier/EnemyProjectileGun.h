#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/enemies/soldier/EnemyWeapon.h"

namespace gameplay {

/// A soldier's ranged attack: a projectile at the place where the target is now.
class EnemyProjectileGun final : public EnemyWeapon {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::JustAGun;
        Ref<SceneObject> ProjectileParent;
        /// May be empty.
        Ref<ParticleSystem> ShootParticle;
        Template Projectile;
    };
    explicit EnemyProjectileGun(const Settings& settings) : EnemyWeapon(settings.Id), _settings(settings) {}

    void Attack(SceneObject& target) override;

private:
    void Inject(Container& container) override;

    Settings _settings;
    Ref<ISceneObjectPool> _objectPool;
};

}  // namespace gameplay
