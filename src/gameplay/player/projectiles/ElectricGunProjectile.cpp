/*
 * Damages one target at the end of a flight, then aims the same projectile at another one nearby
 * and sends forks towards others. OnFlightEnded drives this: as long as TryRicochet succeeds the
 * bolt flies on, otherwise Arrive ends it. All forks of a shot draw on one shared counter, which
 * keeps their number finite.
 */
#include "gameplay/player/projectiles/ElectricGunProjectile.h"

#include "engine/physics/Physics.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

constexpr size_t MaxTargets = 10;

}  // namespace

void ElectricGunProjectile::Setup(const Vec3& targetPos, std::function<void()> arrivedCallback,
                                  PropertyGroup& propertyGroup, const SceneObject& projectileParent,
                                  LayerMask targetLayerMask, bool shouldCreateSubProjectiles,
                                  DamageDealerType damageDealerType) {
    Setup(targetPos, std::move(arrivedCallback), propertyGroup, projectileParent, targetLayerMask, damageDealerType);
    // OnSetupEnded sets the flag to true, so the caller's choice has to be written after the
    // setup.
    _shouldCreateSubProjectiles = shouldCreateSubProjectiles;
}

void ElectricGunProjectile::OnSetupEnded() {
    const PropertyGroup& group = *_propertyGroup;
    _maxRicochetCount = static_cast<int>(group.Get<float>(PropertyId::ProjectileActivityDuration));
    _ricochetRadius = group.Get<float>(PropertyId::ProjectileTriggerRadius);
    _subProjectileTemplate = group.Get<Template>(PropertyId::Template);
    _maxSubProjectilesAmount = group.Get<int>(PropertyId::SubProjectilesCount);
    _shouldCreateSubProjectiles = true;
    // A pooled bolt may carry values from its last shot, so the bounce count and the fork
    // allowance start afresh.
    _ricochetAmount = 0;
    _forksLeft.reset();
    BaseProjectile::OnSetupEnded();
}

void ElectricGunProjectile::OnFlightEnded(bool withCollision, Collider* other) {
    BaseProjectile::OnFlightEnded(withCollision, other);
    if (!_isDeactivated) {
        DamageOneTarget();
        // The collider is read only after a collision. Striking something outside the mask, or
        // nothing, ends the chain.
        if (withCollision && _targetLayerMask.Contains(other->Object().GetLayer()) && TryRicochet(*other)) return;
    }
    Arrive();
}

void ElectricGunProjectile::DamageOneTarget() {
    std::array<Collider*, MaxTargets> buffer;
    for (const Collider* target : Physics::OverlapSphere(Object().Position(), _radius, _targetLayerMask, buffer)) {
        // The first collider with a Health takes the damage and ends the search; the others in
        // range are spared.
        if (Health* health = target->Object().Get<Health>()) return health->ApplyDamage(_damage, _damageDealerType);
    }
}

bool ElectricGunProjectile::TryRicochet(const Collider& struck) {
    if (_ricochetAmount > _maxRicochetCount || !_propertyGroup) return false;
    std::array<Collider*, MaxTargets> buffer;
    const auto targets = Physics::OverlapSphere(Object().Position(), _ricochetRadius, _targetLayerMask, buffer);
    if (targets.empty()) return false;
    // It returns to the one it has just struck only for want of another.
    std::ranges::partition(targets, [&](const Collider* target) { return target != &struck; });

    ++_ricochetAmount;
    if (_shouldCreateSubProjectiles) CreateSubProjectiles(targets);
    _targetPos = targets.front()->WorldCentre();
    // This class's own version would reset the bounce count and the fork allowance, and the chain
    // would lose its limit.
    BaseProjectile::OnSetupEnded();
    return true;
}

// The amount includes the bolt's own target: with 3 set and five targets found, two forks go out.
// If each of those forks twice in turn, the allowance of 6 is spent.
void ElectricGunProjectile::CreateSubProjectiles(std::span<Collider* const> targets) {
    if (!_forksLeft) _forksLeft = std::make_shared<int>(MaxForksPerShot);
    // The first target is this bolt's own.
    for (int i = 1; i < std::ssize(targets) && i < _maxSubProjectilesAmount && *_forksLeft > 0; ++i) {
        --*_forksLeft;
        auto& fork = _scenePool->Get<ElectricGunProjectile>(_subProjectileTemplate);
        fork.Object().SetActive(true);
        fork.Setup(targets[i]->WorldCentre(), fork.ReturnUnder(_subProjectileTemplate), *_propertyGroup, Object(),
                   _targetLayerMask, _damageDealerType);
        // OnSetupEnded drops the pointer, so the shared one is handed over afterwards.
        fork._forksLeft = _forksLeft;
    }
}

}  // namespace gameplay
