#pragma once

#include <queue>

#include "gameplay/player/perks/Perk.h"

namespace gameplay {

/// Adds to a property for a while, at most once in a cooldown. Buffs that overlap expire one after another.
class TimedBuffPerk : public Perk {
public:
    void UpdateProperties() override;

protected:
    /// `valueId` names the size of one buff in the perk's own group.
    TimedBuffPerk(const Settings& settings, PropertyId valueId, PropertyAddress target)
        : Perk(settings), _valueId(valueId), _target(target) {}

    void Activate() override { _expiry.Restart(RemoveBuffs()); }
    void Deactivate() override { _expiry.Cancel(); }
    /// Does nothing during the cooldown.
    void AppendBuff();

private:
    Task RemoveBuffs();

    PropertyId _valueId;
    PropertyAddress _target;
    float _value = 0;
    float _duration = 0;
    std::queue<ModifierPtr> _buffs;
    TaskScope _expiry{this};
};

/// More weapon damage after a kill.
class ExtraDamageByKill final : public TimedBuffPerk {
public:
    explicit ExtraDamageByKill(const Settings& settings)
        : TimedBuffPerk(settings, PropertyId::ExtraDamage,
                        {PropertyGroupId::ReinforcedBullets, PropertyId::Multiplier}) {}

private:
    void Activate() override;
    void Deactivate() override;
};

/// More resistance after a hit.
class ExtraResistanceByTakingDamage final : public TimedBuffPerk {
public:
    explicit ExtraResistanceByTakingDamage(const Settings& settings)
        : TimedBuffPerk(settings, PropertyId::Resistance, Armour) {}

private:
    void Activate() override;
    void Deactivate() override;
};

}  // namespace gameplay
