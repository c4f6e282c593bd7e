#pragma once

#include "gameplay/player/perks/Perk.h"

namespace gameplay {

/// Multiplies a property while the car's health is low. The boost stays through a pause, and there is one at most.
class LowHealthPerk : public Perk {
public:
    void UpdateProperties() override;

protected:
    LowHealthPerk(const Settings& settings, PropertyAddress target) : Perk(settings), _target(target) {}

    /// The health, in the unit of the group's MinValue.
    virtual float MeasureHealth() const = 0;

private:
    void Activate() override { _watch.Restart(CheckForLowHealthValue()); }
    void Deactivate() override;

    Task CheckForLowHealthValue();
    void SetBoosted(bool isBoosted);

    PropertyAddress _target;
    float _multiplier = 0;
    float _healthThreshold = 0;
    SwitchedBoost _boost;
    TaskScope _watch{this};
};

/// Stronger armour below a number of hit points.
class DamageResistWhenLowHealth final : public LowHealthPerk {
public:
    explicit DamageResistWhenLowHealth(const Settings& settings) : LowHealthPerk(settings, Armour) {}

private:
    float MeasureHealth() const override { return _health->CurrentHealth(); }
};

/// More speed below a share of the full health.
class SpeedBoosterWhenLowHealth final : public LowHealthPerk {
public:
    explicit SpeedBoosterWhenLowHealth(const Settings& settings)
        : LowHealthPerk(settings, {PropertyGroupId::Movement, PropertyId::Speed}) {}

private:
    float MeasureHealth() const override { return _health->CurrentHealth() / _health->MaxHealth(); }
};

}  // namespace gameplay
