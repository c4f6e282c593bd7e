/*
 * Damages the enemies around a point and pushes the survivors away from the wave. The push
 * settings come from the property group, and default to no push.
 */
#include "gameplay/player/projectiles/ForceWaveProjectile.h"

#include "engine/physics/Physics.h"
#include "gameplay/enemies/soldier/Enemy.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

// Further colliders in range are left out of the blast.
constexpr size_t MaxTargets = 20;

}  // namespace

void ForceWaveProjectile::OnSetupEnded() {
    _hasPushForce = _propertyGroup->Get(PropertyId::HasForce, false);
    _forceMagnitude = _propertyGroup->Get(PropertyId::Force, 0.f);
    CommonProjectile::OnSetupEnded();
}

void ForceWaveProjectile::Blast(const Vec3& centre) {
    std::array<Collider*, MaxTargets> targets;
    for (const Collider* target : Physics::OverlapSphere(centre, _radius, _targetLayerMask, targets)) {
        // Damage to an earlier target may have ended the wave.
        if (_isDeactivated) return;
        Enemy* enemy = target->Object().Get<Enemy>();
        if (!enemy) continue;
        enemy->GetHealth().ApplyDamage(_damage, DamageDealerType::Player);
        // One that it killed is back in the pool, and must not start its next life with the push.
        if (!enemy->GetHealth().IsDead()) PushEnemy(*enemy);
    }
}

void ForceWaveProjectile::PushEnemy(Enemy& enemy) {
    const Vec3 away = enemy.Object().Position() - Object().Position();
    // An enemy exactly at the wave's position has no direction, and normalizing a zero vector
    // gives NaN. With a force of 10, an offset of (3, 0, 4) becomes a push of (6, 0, 8).
    if (_hasPushForce && away != Vec3(0)) enemy.Push(glm::normalize(away) * _forceMagnitude);
}

}  // namespace gameplay
