#pragma once

#include "gameplay/player/abilities/AbilityBase.h"
#include "gameplay/player/area/ChainsView.h"
#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

/// Gives the car a ball on a chain for the rest of the run, and leaves its movement to the physics.
class ChainsAbility final : public AbilityBase {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::Chains;
        Ref<ChainsView> Chains;
        Ref<PBMovementCore> MovementCore;
    };
    explicit ChainsAbility(const Settings& settings) : AbilityBase(settings.Id), _settings(settings) {}

    void UpdateProperties() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Activate() override;
    void Deactivate() override;

    void SetChainsActivity(bool grounded) { _settings.Chains->SetColliderActivity(!grounded); }

    Settings _settings;
};

}  // namespace gameplay
