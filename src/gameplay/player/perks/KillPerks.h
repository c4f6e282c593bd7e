#pragma once

#include "gameplay/player/perks/Perk.h"

namespace gameplay {

/// A perk that counts kills towards a reward. Its group's Amount says how many it takes.
class KillPerk : public Perk {
public:
    using Perk::Perk;
    void UpdateProperties() override { _killsForReward = Group().Get<int>(PropertyId::Amount); }

protected:
    virtual void OnEnemyDied() = 0;
    /// True for the kill that comes after Amount others.
    bool CountKill();

    int _killsForReward = 0;
    int _killsCounter = 0;

private:
    void Activate() override { _signals->Subscribe<OnEnemyDiedSignal>(this, &KillPerk::OnEnemyDied); }
    void Deactivate() override { _signals->Unsubscribe<OnEnemyDiedSignal>(this); }
};

/// Shortens the weapons' cooldowns for the rest of the run, step by step up to a cap.
class AbilitiesCooldownBuffByKill final : public KillPerk {
public:
    using KillPerk::KillPerk;
    void UpdateProperties() override;

private:
    void OnEnemyDied() override;
    void AppendBuff();

    float _onceBuffValue = 0;
    int _maxBuffsAmount = 0;
    int _appliedBuffs = 0;
};

/// Raises the base damage for the rest of the run, step by step up to a cap.
class BoostDamageFromMassiveKills final : public KillPerk {
public:
    using KillPerk::KillPerk;
    void UpdateProperties() override;

private:
    void OnEnemyDied() override;

    float _damageMultiplier = 0;
    float _maxDamageMultiplier = 0;
    float _currentMultiplierCount = 0;
};

/// Repairs a share of the car's health. Kills behind a shield do not count.
class HealthRecoveryByKill final : public KillPerk {
public:
    using KillPerk::KillPerk;
    void UpdateProperties() override;

private:
    void OnEnemyDied() override;
    void AppendHealth();

    float _normalizedRecoverableHealthAmount = 0;
};

/// Raises a shield that stops a number of hits or, with its group's Resistance set, all damage for a while.
class ShieldByKills final : public KillPerk {
public:
    using KillPerk::KillPerk;
    void UpdateProperties() override;

private:
    void OnCreate() override { _health->Blocked.Subscribe(this, &ShieldByKills::ShowShield); }
    void OnEnemyDied() override;

    bool IsShielded() const { return _health->AttackBlocksRemaining() > 0 || _isResistanceApplied; }
    void ShowShield() { _cue->ShowAura(IsShielded()); }
    Task ActivateResistance();

    int _restoredBlocksAmount = 0;
    bool _givesResistance = false;
    float _immortalityDuration = 0;
    bool _isResistanceApplied = false;
};

}  // namespace gameplay
