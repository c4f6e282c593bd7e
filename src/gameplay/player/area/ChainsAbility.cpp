/*
 * Switches the ball and chain on at the first activation, and after that only pauses and resumes
 * it. The car's grounded state reaches the view reversed: off the ground the ball's collider
 * becomes a trigger.
 */
#include "gameplay/player/area/ChainsAbility.h"

namespace gameplay {

void ChainsAbility::UpdateProperties() {
    _settings.Chains->SetSpecs(Group().Get<float>(PropertyId::Damage));
}

void ChainsAbility::OnEnable() {
    _settings.MovementCore->OnChangeGroundedValue.Subscribe(this, &ChainsAbility::SetChainsActivity);
    AbilityBase::OnEnable();
}

void ChainsAbility::OnDisable() {
    _settings.MovementCore->OnChangeGroundedValue.Unsubscribe(this);
    AbilityBase::OnDisable();
}

void ChainsAbility::Activate() {
    SceneObject& chains = _settings.Chains->Object();
    if (!chains.IsActiveSelf()) {
        // Detached from the car, so that the car's transform no longer carries it along.
        chains.SetParent(nullptr);
        chains.SetActive(true);
    }
    _settings.Chains->SetPause(false);
}

void ChainsAbility::Deactivate() {
    // The ball stays, but is harmless: a wreck hears of no pause.
    if (_settings.Chains) _settings.Chains->SetPause(true);
}

}  // namespace gameplay
