#include "gameplay/health/CollidingDamageDealer.h"

#include "engine/di/Container.h"
#include "gameplay/health/Health.h"

namespace gameplay {

void CollidingDamageDealer::UpdateProperties() {
    _damage = Group().Get<float>(PropertyId::Damage);
}

void CollidingDamageDealer::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
}

void CollidingDamageDealer::OnEnable() {
    PropertyHandler::OnEnable();
    if (IsBound()) UpdateProperties();
}

void CollidingDamageDealer::OnCollisionEnter(const Collision& collision) {
    // Physics goes on in a pause, and finds the contacts that the last step before it made.
    if (_pauseService->IsPaused()) return;
    if (Health* health = collision.Other->Object().Get<Health>())
        health->ApplyDamage(_damage, DamageDealerType::Player);
}

}  // namespace gameplay
