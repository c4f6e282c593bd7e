#pragma once

#include "gameplay/player/PlayerControlledObject.h"
#include "gameplay/player/perks/Perk.h"

namespace gameplay {

/// Gives the car revivals of its own, and more damage after each revival of any kind. It acts whether its group is
/// active or not, so the group holds zeros until an item adds to it.
class ShieldRevive final : public Perk {
public:
    ShieldRevive(const Settings& settings, Ref<PlayerControlledObject> controlledObject)
        : Perk(settings), _controlledObject(controlledObject) {}
    void UpdateProperties() override;

private:
    void Activate() override {}
    void Deactivate() override {}
    void IncreaseDamage();

    Ref<PlayerControlledObject> _controlledObject;
    float _damageMultiplier = 0;
    bool _isInit = false;
};

/// More damage for the whole of a boss part, through its pauses and the car's revivals.
class CarDamageBoosterOnBossFight final : public Perk {
public:
    using Perk::Perk;
    void UpdateProperties() override { _damageMultiplier = Group().Get<float>(PropertyId::Multiplier); }

private:
    /// A part may start or end during a pause, so it never stops listening.
    void OnCreate() override;
    void Activate() override { RefreshBoost(); }
    void Deactivate() override { RefreshBoost(); }

    void OnPartChanged(const OnPartChangeStatus& signal);
    void RefreshBoost();

    float _damageMultiplier = 0;
    bool _isBossFight = false;
    SwitchedBoost _boost;
};

}  // namespace gameplay
