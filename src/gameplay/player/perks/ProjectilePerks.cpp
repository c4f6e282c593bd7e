/*
 * Answers a hit, a pick-up or a death with a projectile from the pool, and counts those still out.
 * Activate attaches the trigger, and Spawn hands over a callback that gives the projectile back.
 */
#include "gameplay/player/perks/ProjectilePerks.h"

#include "gameplay/projectiles/BaseProjectile.h"
#include "gameplay/run/pickups/InteractiveObject.h"

namespace gameplay {

void ProjectilePerk::Spawn(const Vec3& target) {
    ++_existingAmount;
    auto& projectile = _scenePool->Get<BaseProjectile>(_settings.Projectile);
    // The pool is captured separately, so a projectile that outlives its perk still gets back to
    // it; only the count needs the perk.
    const auto giveBack = [self = Ref(this), pool = _scenePool, source = _settings.Projectile, &projectile] {
        pool->Return(projectile, source);
        if (self) --self->_existingAmount;
    };
    projectile.Object().SetActive(true);
    projectile.Setup(target, giveBack, Group(), Object(), _settings.TargetLayerMask, DamageDealerType::Player);
}

void ForceWaveFromTakingDamage::OnObservableHealthTakingDamage() {
    if (TryStartCooldown()) CastWave();
}

void ForceWaveFromPickUpInteractiveObject::Activate() {
    _detector->IoCollected.Subscribe(this, &ForceWaveFromPickUpInteractiveObject::OnIoCollected);
}

void ForceWaveFromPickUpInteractiveObject::OnIoCollected(const InteractiveObjectBase& collected) {
    // Compares addresses: an equal copy of the config would not match.
    if (&collected.Config() == &_triggerIo) CastWave();
}

void AbnormalZone::UpdateProperties() {
    _cooldown = Group().Get<float>(PropertyId::Cooldown);
    _maxAmount = Group().Get<int>(PropertyId::ParallelTargetsAmount);
}

void AbnormalZone::OnEnemyDied(const OnEnemyDiedSignal& signal) {
    // The limit comes first, so a kill at full count does not use up the cooldown.
    if (_existingAmount < _maxAmount && TryStartCooldown()) Spawn(signal.DeathPos);
}

}  // namespace gameplay
