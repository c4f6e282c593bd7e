#include "gameplay/health/CollidingDamageDealer.h"

#include "gameplay/health/Health.h"

namespace gameplay {

void CollidingDamageDealer::UpdateProperties() {
    _damage = Group().Get<float>(PropertyId::Damage);
}

void CollidingDamageDealer::OnEnable() {
    PropertyHandler::OnEnable();
    if (IsBound()) UpdateProperties();
}

void CollidingDamageDealer::OnCollisionEnter(const Collision& collision) {
    if (Health* health = collision.Other->Object().Get<Health>())
        health->ApplyDamage(_damage, DamageDealerType::Player);
}

}  // namespace gameplay
