/*
 * Keeps a list of the enemies inside the trigger and damages them in rounds until the time is up.
 * OnSetupEnded clears what a pooled flame kept from its last use, then starts Attack and Fire side
 * by side; Fire ends the flame through Arrive.
 */
#include "gameplay/player/projectiles/FlamethrowerProjectile.h"

#include "gameplay/Layers.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

Health* EnemyHealthOf(const Collider& collider) {
    return collider.Object().GetLayer() == Layers::Enemy ? collider.Object().Get<Health>() : nullptr;
}

}  // namespace

void FlamethrowerProjectile::OnSetupEnded() {
    const PropertyGroup& group = *_propertyGroup;
    Object().SetLocalScale({group.Get(PropertyId::ValueX, 1.f), 1, group.Get(PropertyId::ValueZ, 1.f)});
    _enemies.clear();
    StopRoutines();
    StartRoutine(Attack(group.Get<float>(PropertyId::ProjectilePersistentDamageFrequency)));
    StartRoutine(Fire(group.Get<float>(PropertyId::WholeDuration)));
}

Task FlamethrowerProjectile::Fire(float duration) {
    co_await Delay(duration);
    Arrive();
}

Task FlamethrowerProjectile::Attack(float frequency) {
    // Whoever stands in the flame from its start is reported by the next step.
    co_await NextPhysicsStep();
    while (true) {
        // Walks a copy, because the trigger callbacks may change the list while damage is dealt.
        // The checks below cover a flame or an enemy that ends during the round.
        for (const Ref<Health>& enemy : std::vector(_enemies)) {
            if (_isDeactivated) co_return;
            if (enemy && enemy->Object().IsActive()) enemy->ApplyDamage(_damage, DamageDealerType::Player);
        }
        // The value is a wait, not a rate: 0.25 gives twice as many rounds as 0.5.
        co_await Delay(frequency);
    }
}

void FlamethrowerProjectile::OnTriggerEnter(Collider& other) {
    if (Health* health = EnemyHealthOf(other)) _enemies.emplace_back(health);
}

void FlamethrowerProjectile::OnTriggerExit(Collider* other) {
    // The layer is not checked here, so an enemy whose layer changed inside the flame is still
    // removed.
    const Ref<Health> health = other ? other->Object().Get<Health>() : nullptr;
    const auto entry = std::ranges::find(_enemies, health);
    if (entry != _enemies.end()) _enemies.erase(entry);
}

}  // namespace gameplay
