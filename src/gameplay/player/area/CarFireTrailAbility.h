/*
 * Declares an ability that alternates between a burning trail and a cooldown. The base decides
 * when Activate and Deactivate come; in between, one task in _phases lights and puts out the
 * trails with the numbers UpdateProperties last read.
 */
#pragma once

#include "gameplay/player/abilities/AbilityBase.h"
#include "gameplay/player/area/FireTrail.h"
#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

/// Sets the car's tyres alight for a while, again after every cooldown.
class CarFireTrailAbility final : public AbilityBase {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::None;
        /// A loop, heard while a trail burns.
        const AudioData* ShootAudioData = nullptr;
        Ref<PBMovementCore> MovementCore;
    };
    explicit CarFireTrailAbility(const Settings& settings) : AbilityBase(settings.Id), _settings(settings) {}

    void UpdateProperties() override;

    // Raised once when the ability starts, not for each trail.
    Event<> OnActivated;
    Event<> OnDeactivated;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Activate() override;
    void Deactivate() override;

    Task SpawnFireTrail();
    void LightTrail();
    void PutOutTrail();
    void SetTrailsVisibility(bool grounded);

    Settings _settings;
    Template _fireTrailTemplate;
    // Empty during the cooldown and while the ability is off.
    Ref<FireTrail> _activeFireTrail;
    float _wholeAbilityDuration = 0;
    // Counted from the moment the trail is put out.
    float _coolDown = 0;
    float _damage = 0;
    float _burnDuration = 0;
    float _damageFrequency = 0;
    TaskScope _phases{this};
};

}  // namespace gameplay
