/*
 * Repairs health in two phases after a strong enemy dies. _isHealing marks the quick one: Activate
 * sets it, and a hit or the end of _activityDuration clears it.
 */
#include "gameplay/player/perks/ShieldHealingAbility.h"

namespace gameplay {

void ShieldHealingAbility::UpdateProperties() {
    _healingPercentAmount = Group().Get<float>(PropertyId::Multiplier);
    _activityDuration = Group().Get<float>(PropertyId::WholeDuration);
    _healingDelay = Group().Get<float>(PropertyId::Delay);
}

void ShieldHealingAbility::Activate() {
    _signals->Subscribe<OnEnemyDiedSignal>(this, &ShieldHealingAbility::OnEliteEnemyDead);
    _health->Damaged.Subscribe(this, &ShieldHealingAbility::OnDamaged);
    _isHealing = true;
}

void ShieldHealingAbility::Deactivate() {
    _signals->Unsubscribe<OnEnemyDiedSignal>(this);
    _health->Damaged.Unsubscribe(this);
    _healing.Cancel();
}

void ShieldHealingAbility::OnEliteEnemyDead(const OnEnemyDiedSignal& signal) {
    if (signal.EnemyType == EnemyType::EliteEnemy || signal.EnemyType == EnemyType::Boss) {
        _healing.Run(ControlHealing());
    }
}

void ShieldHealingAbility::OnDamaged() {
    // The flag is already true before the first elite dies, so an early hit switches the perk off
    // too. Once it is false, hits change nothing.
    if (std::exchange(_isHealing, false)) Deactivate();
}

Task ShieldHealingAbility::ControlHealing() {
    // With a duration of 5 and a delay of 2, repairs come at 0, 2 and 4, then at 5, 10, 15 and so
    // on, as Heal makes a single pass once the flag is false.
    while (true) {
        _healing.Run(Heal());
        co_await Delay(_activityDuration);
        _isHealing = false;
    }
}

Task ShieldHealingAbility::Heal() {
    do {
        _health->AppendNormalized(_healingPercentAmount);
        _cue->Play();
        co_await Delay(_healingDelay);
    } while (_isHealing);
}

}  // namespace gameplay
