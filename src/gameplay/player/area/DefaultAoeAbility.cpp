/*
 * Runs the pulse as one endless routine: it waits out the cooldown, asks the detector for
 * colliders in range and strikes the enemies among them. UpdateProperties caches the group's
 * values in fields that the routine reads afresh, so a change needs no restart. The time of the
 * last pulse outlives the routine, so switching off and on again does not reset the cooldown.
 */
#include "gameplay/player/area/DefaultAoeAbility.h"

#include "foundation/effects/PlayEffect.h"
#include "gameplay/effects/LightningArc.h"
#include "gameplay/enemies/soldier/Enemy.h"
#include "gameplay/health/Health.h"

namespace gameplay {

void DefaultAoeAbility::UpdateProperties() {
    _cooldown = Group().Get<float>(PropertyId::Cooldown);
    _damage = Group().Get<float>(PropertyId::Damage);
    _radius = Group().Get<float>(PropertyId::CastRadius);
    _parallelTargetsAmount = Group().Get<int>(PropertyId::ParallelTargetsAmount);
}

void DefaultAoeAbility::Activate() {
    _settings.View->SetActive(true);
    _attackRoutine.Restart(AttackSequence());
}

void DefaultAoeAbility::Deactivate() {
    _attackRoutine.Cancel();
    // While the component is enabled and the group active, only the routine stops and the view
    // stays.
    if (!IsActiveAndEnabled() || !Group().IsActive()) _settings.View->SetActive(false);
}

Task DefaultAoeAbility::AttackSequence() {
    co_await NextFrame();
    while (true) {
        co_await WaitUntil([this] { return IsCooldownEnded(); });
        // An empty try leaves _lastShootTime alone, so the cooldown stays over and the next try
        // comes one scan period later, when there may be new detections.
        if (!TryAttack()) co_await Delay(_settings.ObjectsDetector->UpdateFrequency());
    }
}

bool DefaultAoeAbility::IsCooldownEnded() const {
    return Time::RealtimeSinceStartup() - _lastShootTime > _cooldown;
}

bool DefaultAoeAbility::TryAttack() {
    // Sized here and not with the other values, which a kill may change in the middle of a pulse.
    _targets.resize(_parallelTargetsAmount);
    const int count = _settings.ObjectsDetector->GetAllInRadius(_radius, _targets);
    if (count < 1) return false;

    _lastShootTime = Time::RealtimeSinceStartup();
    for (const Ref<Collider>& target : std::span(_targets).first(count)) {
        // An earlier strike in this loop may have removed a later target.
        if (!target || !target->IsActiveAndEnabled()) continue;
        if (Enemy* enemy = target->Object().Get<Enemy>()) Strike(*enemy);
    }
    _audioPlayer3D->Play(_settings.ShootAudioData, Object());
    Pulsed.Raise();
    return true;
}

void DefaultAoeAbility::Strike(Enemy& enemy) {
    // Read before the damage, since a kill may move the enemy away from where the effect belongs.
    const Vec3 position = enemy.Object().Position();
    PreDamageAction(enemy);
    enemy.GetHealth().ApplyDamage(_damage, DamageDealerType::Player);
    if (const ParticleSystem* effect = PlayEffect(*_scenePool, _settings.ProjectileTemplate, position)) {
        if (auto* arc = effect->Object().Get<LightningArc>()) arc->StrikeFrom(Object());
    }
}

}  // namespace gameplay
