/*
 * Runs one timed attack as a coroutine. The warning shows at once, the damage begins when the
 * animator reaches the active state, and both end after Duration. Meanwhile the trigger's stay
 * events hurt each target at its own rate.
 */
#include "gameplay/enemies/boss/behaviours/TriggerAttackBehaviour.h"

#include "foundation/objects/AnimatorExtensions.h"

namespace gameplay {

void TriggerAttackBehaviour::Exit() {
    AttackBehaviour::Exit();
    CloseWindow();
}

Task TriggerAttackBehaviour::Attack() {
    BeginAttack();
    _settings.WarningZone->SetActive(true);
    co_await AnimatorExtensions::AwaitAnimatorState(_attack.Animator, _settings.ActiveAnimatorStateName);

    _settings.ActiveEffect->SetActive(true);
    _settings.Trigger->TriggerStay.Subscribe(this, &TriggerAttackBehaviour::OnTriggerStay);
    co_await Delay(Value(PropertyId::Duration));

    CloseWindow();
    SetPose(false);
    FinishAttack();
}

void TriggerAttackBehaviour::CloseWindow() {
    _settings.Trigger->TriggerStay.Unsubscribe(this);
    _settings.WarningZone->SetActive(false);
    _settings.ActiveEffect->SetActive(false);
}

void TriggerAttackBehaviour::OnTriggerStay(Collider& other) {
    Health* const health = other.Object().Get<Health>();
    if (IsPaused() || !health || !_attack.AttackLayer.Contains(other.Object().GetLayer())) return;

    // A target not yet in the list is hurt at once, a known one only when more than Delay has
    // passed since its last hit: with a Delay of 0.5, a hit at 2.0 blocks 2.3 and allows 2.6.
    const auto timing = std::ranges::find(_attackTimings, Ref(health), &AttackTiming::Target);
    if (timing == _attackTimings.end()) {
        _attackTimings.push_back({health, Now()});
    } else if (CanApplyDamageWithTiming(timing->Time)) {
        timing->Time = Now();
    } else {
        return;
    }
    health->ApplyDamage(Value(PropertyId::Damage), DamageDealerType::Enemy);
}

}  // namespace gameplay
