/*
 * Keeps hit points, and takes a hit through immortality, blocks and resistance in that order. When
 * the points run out, CheckRevival either spends a revival or raises Died. Listeners run in the
 * middle of these methods, and Damaged is raised before the death or revival it leads to.
 * Regeneration and immortality are tasks, which Deactivate cancels.
 */
#include "gameplay/health/Health.h"

#include "engine/physics/Collider.h"

namespace gameplay {

void Health::ApplyDamage(float value, DamageDealerType damagedBy) {
    if (value < 0) throw std::out_of_range("Damage cannot be negative");
    if (IsImmortal()) return;
    if (_attackBlocksRemaining > 0) {
        --_attackBlocksRemaining;
        Blocked.Raise();
        return;
    }
    if (_isDead) return;

    // With a resistance of 0.25, a hit of 40 takes 30 points.
    _currentHealth -= (1 - _damageResistance) * value;
    Damaged.Raise(value);
    // A listener of Damaged may have killed it already; the second test keeps one death from
    // counting twice.
    if (_currentHealth <= 0 && !_isDead) CheckRevival(damagedBy);
}

void Health::Kill(DamageDealerType killedBy) {
    if (_isDead) return;
    // The points go to -1 and the whole drop is reported: 30 points left give a damage of 31.
    Damaged.Raise(std::exchange(_currentHealth, -1) + 1);
    if (!_isDead) CheckRevival(killedBy);
}

void Health::Append(float value) {
    if (value < 0) throw std::out_of_range("A heal cannot be negative");
    _currentHealth = std::clamp(_currentHealth + value, 0.f, _maxHealth);
    Appended.Raise(value);
}

void Health::AppendBlocks(int amount) {
    if (amount <= 0) throw std::out_of_range("The number of blocks must be positive");
    _attackBlocksRemaining += amount;
}

void Health::RestoreHp() {
    // CheckRevival has already counted the death. With one revival, the first death leaves 0 and
    // restores a share; with none, it leaves -1, and a call after that death restores everything.
    const bool followsDeath = RevivalsLeft() == -1;
    _currentHealth = followsDeath ? _maxHealth : Group().Get<float>(PropertyId::RevivalHealthAmount) * _maxHealth;
    Revive.Raise(_currentHealth);
    _immortality.Restart(ActivateImmortality());
    _isDead = false;
}

void Health::Reset() {
    UpdateProperties();
    _revivalsUsed = 0;
    _isDead = false;
    _currentHealth = _maxHealth;
}

void Health::UpdateProperties() {
    const PropertyGroup& group = Group();
    _maxHealth = group.Get<float>(PropertyId::MaxAmount);
    // A lower maximum cuts the current points, but a higher one adds none: 80 stay 80 when the
    // maximum goes from 100 to 150.
    _currentHealth = std::min(_currentHealth, _maxHealth);
    _regenerationAmount = group.Get<float>(PropertyId::Regeneration);
    _regenerationTime = group.Get<float>(PropertyId::RegenerationTime);
    _immortalityDuration = group.Get<float>(PropertyId::WholeDuration);
    // More than 1 would make hits heal.
    _damageResistance = std::min(group.Get<float>(PropertyId::Resistance), 1.f);
    _revivals = group.Get<float>(PropertyId::Revival);
    CheckRegeneration();
}

void Health::OnEnable() {
    AbilityBase::OnEnable();
    // An owner that binds it later calls Reset itself.
    if (IsBound()) Reset();
}

void Health::Deactivate() {
    _regeneration.Cancel();
    _immortality.Cancel();
}

void Health::CheckRevival(DamageDealerType damagedBy) {
    const bool hasRevival = RevivalsLeft() > 0;
    ++_revivalsUsed;
    if (hasRevival) {
        RestoreHp();
    } else {
        _isDead = true;
        Died.Raise(damagedBy);
    }
}

void Health::CheckRegeneration() {
    // A wait under way is kept: armour buffs change the group more often than a repair is due.
    if (_regeneration.IsRunning()) return;
    if (_regenerationAmount > 0 && Object().IsActive() && !IsPaused()) _regeneration.Run(ActivateRegeneration());
}

Task Health::ActivateRegeneration() {
    while (Object().IsActiveSelf()) {
        co_await Delay(_regenerationTime);
        AppendNormalized(_regenerationAmount);
        Regenerated.Raise();
    }
}

Task Health::ActivateImmortality() {
    // IsImmortal only asks whether this task is running, so the wait is all it has to do.
    co_await Delay(_immortalityDuration);
}

void DamageAll(std::span<Collider* const> targets, float damage, DamageDealerType damagedBy) {
    for (const Collider* target : targets) {
        if (Health* health = target->Object().Get<Health>()) health->ApplyDamage(damage, damagedBy);
    }
}

}  // namespace gameplay
