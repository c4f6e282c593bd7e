/*
 * Fires a pooled projectile at the target's present position and hands it the gun's property
 * group. It replaces the base Attack without calling it, so a car touching the trigger does not
 * spoil a shot.
 */
#include "gameplay/enemies/soldier/EnemyProjectileGun.h"

#include "engine/di/Container.h"
#include "gameplay/Layers.h"
#include "gameplay/projectiles/BaseProjectile.h"

namespace gameplay {

void EnemyProjectileGun::Inject(Container& container) {
    _objectPool = container.Resolve<ISceneObjectPool>();
}

void EnemyProjectileGun::Attack(SceneObject& target) {
    if (_settings.ShootParticle) _settings.ShootParticle->Restart();

    auto& projectile = _objectPool->Get<BaseProjectile>(_settings.Projectile);
    projectile.Object().SetActive(true);
    projectile.Setup(target.Position(), projectile.ReturnUnder(_settings.Projectile), Group(),
                     *_settings.ProjectileParent, Layers::Player, DamageDealerType::Enemy);
}

}  // namespace gameplay
