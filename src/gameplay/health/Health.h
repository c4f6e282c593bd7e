#pragma once

#include "gameplay/health/DamageDealerType.h"
#include "gameplay/player/abilities/AbilityBase.h"

namespace engine {
class Collider;
}

namespace gameplay {

/// The hit points of anything that can be damaged. Every enabling starts a new life at full health.
class Health final : public AbilityBase {
public:
    explicit Health(PropertyGroupId id = PropertyGroupId::Health) : AbilityBase(id) {}

    float CurrentHealth() const { return _currentHealth; }
    float MaxHealth() const { return _maxHealth; }
    int AttackBlocksRemaining() const { return _attackBlocksRemaining; }
    bool IsDead() const { return _isDead; }
    bool IsImmortal() const { return _immortality.IsRunning(); }

    void ApplyDamage(float value, DamageDealerType damagedBy);
    /// Passes immortality, blocks and resistance, but not a revival.
    void Kill(DamageDealerType killedBy);
    void Append(float value);
    /// 1 is a full heal.
    void AppendNormalized(float value) { Append(_maxHealth * value); }
    /// Each block absorbs one hit, whatever its size.
    void AppendBlocks(int amount);
    /// Brings it back to life, immortal for a moment.
    void RestoreHp();
    /// Reads its values and starts a new life at full health.
    void Reset();
    void UpdateProperties() override;

    /// With the damage before resistance.
    Event<float> Damaged;
    /// With the amount asked for.
    Event<float> Appended;
    /// A block has absorbed a hit.
    Event<> Blocked;
    Event<> Regenerated;
    /// With the new hit points.
    Event<float> Revive;
    Event<DamageDealerType> Died;

private:
    void OnEnable() override;
    void Activate() override { CheckRegeneration(); }
    void Deactivate() override;

    float RevivalsLeft() const { return _revivals - _revivalsUsed; }
    void CheckRevival(DamageDealerType damagedBy);
    void CheckRegeneration();
    Task ActivateRegeneration();
    Task ActivateImmortality();

    float _currentHealth = 0;
    float _maxHealth = 0;
    int _attackBlocksRemaining = 0;
    bool _isDead = false;
    float _revivals = 0;
    /// The death that finds none left counts too.
    float _revivalsUsed = 0;
    float _regenerationAmount = 0;
    float _regenerationTime = 0;
    float _immortalityDuration = 0;
    float _damageResistance = 0;
    TaskScope _regeneration{this};
    TaskScope _immortality{this};
};

/// Hurts each of the colliders' objects that has a Health.
void DamageAll(std::span<Collider* const> targets, float damage, DamageDealerType damagedBy);

}  // namespace gameplay
