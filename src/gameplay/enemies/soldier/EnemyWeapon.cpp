/*
 * Deals the Damage value of its property group to the target's Health, unless a car has touched
 * the trigger since the last blow.
 */
#include "gameplay/enemies/soldier/EnemyWeapon.h"

#include "gameplay/health/Health.h"
#include "gameplay/player/movement/CarCollisionHandler.h"

namespace gameplay {

void EnemyWeapon::Attack(SceneObject& target) {
    // A spoiled blow deals nothing but clears the mark, so the next one can land.
    if (std::exchange(_isCanAttack, true)) target.Require<Health>().ApplyDamage(_damage, DamageDealerType::Enemy);
}

void EnemyWeapon::UpdateProperties() {
    _damage = Group().Get<float>(PropertyId::Damage);
}

void EnemyWeapon::OnEnable() {
    PropertyHandler::OnEnable();
    if (IsBound()) UpdateProperties();
}

void EnemyWeapon::OnTriggerEnter(Collider& other) {
    if (other.Object().Get<CarCollisionHandler>()) _isCanAttack = false;
}

}  // namespace gameplay
