/*
 * Lets the animation time the blow: Enter only begins the attack, the first event shows the
 * warning zone, and the second finishes the attack and deals the damage.
 */
#include "gameplay/enemies/boss/behaviours/MeleeBehaviour.h"

namespace gameplay {

void MeleeBehaviour::OnCreate() {
    _attack.Animator->On("OnMeleeAnimStarted").Subscribe(this, &MeleeBehaviour::OnMeleeAnimStarted);
    _attack.Animator->On("OnMeleeAnimation").Subscribe(this, &MeleeBehaviour::OnMeleeAnimation);
}

bool MeleeBehaviour::IsInRange(float distance) const {
    // Replaces the base's band with a single radius from the Melee group: there is no inner limit,
    // and the radius itself is already out of range.
    return distance < GroupOf(PropertyGroupId::Melee).Get<float>(PropertyId::CastRadius);
}

void MeleeBehaviour::Exit() {
    AttackBehaviour::Exit();
    _settings.WarningZone->SetActive(false);
}

void MeleeBehaviour::OnMeleeAnimStarted() {
    if (CanBeInterrupt()) return;
    _settings.WarningZone->SetActive(true);
    AnimStarted.Raise();
}

void MeleeBehaviour::OnMeleeAnimation() {
    if (CanBeInterrupt()) return;
    // Finishing first starts the cooldown and makes a second strike event in the same swing do
    // nothing.
    FinishAttack();
    _settings.WarningZone->SetActive(false);
    Struck.Raise();
    DamageAround(Object().Position() + Object().Rotation() * _settings.AttackSphereOffset,
                 _settings.AttackSphereRadius);
}

}  // namespace gameplay
