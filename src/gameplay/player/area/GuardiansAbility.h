#pragma once

#include "gameplay/player/abilities/AbilityBase.h"
#include "gameplay/player/area/GuardianView.h"

namespace gameplay {

/// Sends a ring of guardians around the car: it opens, turns and closes again, then rests for the cooldown.
class GuardiansAbility final : public AbilityBase {
public:
    struct Settings {
        PropertyGroupId Id = PropertyGroupId::None;
        /// The ring's centre and the guardians' parent. It is switched on only while they are out.
        Ref<SceneObject> Parent;
    };
    explicit GuardiansAbility(const Settings& settings) : AbilityBase(settings.Id), _parent(settings.Parent) {}

    void UpdateProperties() override;
    void SetPaused(bool isPaused) override;

private:
    void Activate() override;
    void Deactivate() override;

    Task ActivateGuardians();
    Task RotateGuardians(float duration, float revolutionTime);
    void UpdateGuardiansInstances(Template updatedTemplate);
    float CalculateRadius(float normalizedDuration) const;

    Ref<SceneObject> _parent;
    std::vector<Ref<GuardianView>> _activeGuardians;
    /// What the guardians in use were made from.
    Template _template;
    /// Seconds for one revolution.
    float _movementSpeed = 1;
    float _cooldown = 0;
    float _wholeAbilityDuration = 0;
    int _instancesAmount = 0;
    float _radius = 0;
    float _damage = 0;
    TaskScope _phases{this};
};

}  // namespace gameplay
