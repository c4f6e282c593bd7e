#pragma once

#include "gameplay/health/Health.h"
#include "gameplay/player/perks/PerkCue.h"
#include "gameplay/run/plan/PlanSignals.h"
#include "kit/signalbus/ISignalBusService.h"

namespace gameplay {

/// An ability that an item's rarity unlocks. It aims at nothing: it answers what happens to the car.
class Perk : public AbilityBase {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::None;
        /// The car's.
        Ref<gameplay::Health> Health;
        /// Empty for a perk whose projectile speaks for it.
        Ref<PerkCue> Cue;
    };
    explicit Perk(const Settings& settings) : AbilityBase(settings.Id), _health(settings.Health), _cue(settings.Cue) {}

    /// The first cooldown counts from the start of the level; pauses do not count.
    float CooldownRemaining() const;

protected:
    static constexpr PropertyAddress BaseDamage{PropertyGroupId::BaseValues, PropertyId::BaseDamage};
    static constexpr PropertyAddress Armour{PropertyGroupId::ReinforcedSheathing, PropertyId::Resistance};

    void Inject(Container& container) override;

    Property& Target(PropertyAddress address) const;
    /// False while the previous one still runs.
    bool TryStartCooldown();

    Ref<Health> _health;
    Ref<PerkCue> _cue;
    Ref<ISignalBusService> _signals;
    float _cooldown = 0;

private:
    float _lastApplyTime = 0;
};

/// A bonus to one property that is either on or off, and so never stacks.
class SwitchedBoost {
public:
    void Set(bool isOn, ModifiersHandler& target, const void* setter, float value);

private:
    ModifierPtr _modifier;
};

}  // namespace gameplay
