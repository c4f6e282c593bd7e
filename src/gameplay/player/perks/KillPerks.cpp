/*
 * Counts enemy deaths and hands out a reward each time enough have added up: shorter cooldowns,
 * more damage, repaired health or a shield. UpdateProperties reads the group's values, and each
 * death then goes through OnEnemyDied, which first checks whether a reward is wanted at all. Kills
 * that fail this check leave the counter as it was.
 */
#include "gameplay/player/perks/KillPerks.h"

namespace gameplay {
namespace {

/// Ten steps of 3 % must reach a cap of 30 %, however the floats round.
constexpr float CapTolerance = 1e-4f;

}  // namespace

bool KillPerk::CountKill() {
    // With Amount at 5 the counter climbs from 0 to 5 over five kills; the sixth is rewarded and
    // resets it to 0.
    const bool isRewarded = _killsCounter >= _killsForReward;
    _killsCounter = isRewarded ? 0 : _killsCounter + 1;
    return isRewarded;
}

void AbilitiesCooldownBuffByKill::UpdateProperties() {
    KillPerk::UpdateProperties();
    _onceBuffValue = Group().Get<float>(PropertyId::Multiplier);
    const float steps = Group().Get<float>(PropertyId::MaxAmount) / _onceBuffValue;
    // A cap of 0.3 with steps of 0.03 gives 10 buffs; a cap of 0.1 gives 3.33, rounded up to 4.
    // With a step of zero the quotient above is meaningless, and the check discards it.
    _maxBuffsAmount = _onceBuffValue > 0 ? static_cast<int>(std::ceil(steps - CapTolerance)) : 0;
}

void AbilitiesCooldownBuffByKill::OnEnemyDied() {
    if (_appliedBuffs < _maxBuffsAmount && CountKill()) AppendBuff();
}

void AbilitiesCooldownBuffByKill::AppendBuff() {
    ++_appliedBuffs;
    Property& cooldowns = Target({PropertyGroupId::EnergyBattery, PropertyId::Multiplier});
    cooldowns.DynamicMulMod().SetConstantModifier(this, -_onceBuffValue);
    _cue->Play();
}

void BoostDamageFromMassiveKills::UpdateProperties() {
    KillPerk::UpdateProperties();
    _damageMultiplier = Group().Get<float>(PropertyId::Multiplier);
    _maxDamageMultiplier = Group().Get<float>(PropertyId::MaxAmount);
}

void BoostDamageFromMassiveKills::OnEnemyDied() {
    // Unlike CountKill, this rewards the kill that reaches the amount: at 5, the fifth. The cap is
    // tested first, so counting stops once it is reached.
    if (_currentMultiplierCount >= _maxDamageMultiplier - CapTolerance || ++_killsCounter != _killsForReward) return;
    _killsCounter = 0;
    _currentMultiplierCount += _damageMultiplier;
    Target(BaseDamage).DynamicMulMod().SetConstantModifier(this, _damageMultiplier);
    _cue->Play();
}

void HealthRecoveryByKill::UpdateProperties() {
    KillPerk::UpdateProperties();
    _normalizedRecoverableHealthAmount = Group().Get<float>(PropertyId::MaxAmount);
}

void HealthRecoveryByKill::OnEnemyDied() {
    if (_health->AttackBlocksRemaining() == 0 && CountKill()) AppendHealth();
}

void HealthRecoveryByKill::AppendHealth() {
    _health->AppendNormalized(_normalizedRecoverableHealthAmount);
    _cue->Play();
}

void ShieldByKills::UpdateProperties() {
    KillPerk::UpdateProperties();
    _restoredBlocksAmount = Group().Get<int>(PropertyId::MaxAmount);
    _givesResistance = Group().Get<bool>(PropertyId::Resistance);
    if (_givesResistance) _immortalityDuration = Group().Get<float>(PropertyId::Duration);
}

void ShieldByKills::OnEnemyDied() {
    if (IsShielded() || !CountKill()) return;
    if (_givesResistance) {
        Run(ActivateResistance());
    } else {
        _health->AppendBlocks(_restoredBlocksAmount);
    }
    ShowShield();
}

Task ShieldByKills::ActivateResistance() {
    // Set before the wait, so that IsShielded holds and kills during the resistance do not count.
    _isResistanceApplied = true;
    const ModifierPtr immortality = Target(Armour).DynamicSumMod().SetConstantModifier(this, 1);
    co_await Delay(_immortalityDuration);
    Target(Armour).DynamicSumMod().RemoveModifier(immortality);
    _isResistanceApplied = false;
    ShowShield();
}

}  // namespace gameplay
