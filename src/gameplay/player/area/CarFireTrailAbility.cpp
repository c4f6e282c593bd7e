/*
 * Lights a fire trail and puts it out in turns for as long as the ability is active. Activate
 * starts the endless SpawnFireTrail task and Deactivate cancels it, so a pause drops the current
 * phase and the ability begins again with a new trail. The car's grounded state decides whether
 * the current trail emits.
 */
#include "gameplay/player/area/CarFireTrailAbility.h"

namespace gameplay {

void CarFireTrailAbility::UpdateProperties() {
    _damage = Group().Get<float>(PropertyId::Damage);
    _coolDown = Group().Get<float>(PropertyId::Cooldown);
    _burnDuration = Group().Get<float>(PropertyId::ProjectileActivityDuration);
    _wholeAbilityDuration = Group().Get<float>(PropertyId::WholeDuration);
    _damageFrequency = Group().Get<float>(PropertyId::ProjectilePersistentDamageFrequency);
    _fireTrailTemplate = Group().Get<Template>(PropertyId::Template);
}

void CarFireTrailAbility::OnEnable() {
    _settings.MovementCore->OnChangeGroundedValue.Subscribe(this, &CarFireTrailAbility::SetTrailsVisibility);
    AbilityBase::OnEnable();
}

void CarFireTrailAbility::OnDisable() {
    _settings.MovementCore->OnChangeGroundedValue.Unsubscribe(this);
    AbilityBase::OnDisable();
}

void CarFireTrailAbility::Activate() {
    _phases.Restart(SpawnFireTrail());
    OnActivated.Raise();
}

void CarFireTrailAbility::Deactivate() {
    _phases.Cancel();
    PutOutTrail();
    // May come without an OnActivated before it, as disabling a bound ability deactivates it
    // whether it ran or not.
    OnDeactivated.Raise();
}

Task CarFireTrailAbility::SpawnFireTrail() {
    while (true) {
        LightTrail();
        // With a duration of 3 and a cooldown of 5, trails are lit at 0, 8 and 16 s.
        co_await Delay(_wholeAbilityDuration);
        PutOutTrail();
        co_await Delay(_coolDown);
    }
}

void CarFireTrailAbility::LightTrail() {
    // Each trail has its own voice, since the last one may still be burning out.
    const Ref<IPlayer3DAgent> agent = _audioPlayer3D->PlayLoop(_settings.ShootAudioData, Object());

    _activeFireTrail = _scenePool->Get<FireTrail>(_fireTrailTemplate);
    _activeFireTrail->Object().SetActive(true);
    _activeFireTrail->Setup(*_pauseService, Object(), _damageFrequency, _damage, _burnDuration, [agent] {
        if (agent) agent->Return();
    });
    // The next grounded event may be long in coming, so a new trail is told the present state at
    // once.
    SetTrailsVisibility(_settings.MovementCore->IsGrounded());
}

void CarFireTrailAbility::PutOutTrail() {
    // Emptied at the same time, so a repeated call does nothing and grounded changes no longer
    // reach a trail that is going out.
    if (const Ref<FireTrail> trail = std::exchange(_activeFireTrail, nullptr)) trail->ResetTrails();
}

void CarFireTrailAbility::SetTrailsVisibility(bool grounded) {
    if (_activeFireTrail) _activeFireTrail->ChangeTrailEmit(grounded);
}

}  // namespace gameplay
