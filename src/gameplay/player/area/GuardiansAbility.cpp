/*
 * Repeats one cycle: renew the guardians if need be, show their parent, turn the ring for the
 * whole duration, hide it and rest. New properties arrive at different times: damage goes to the
 * guardians at once, the radius is read in every frame, while amount, template, duration and speed
 * wait for the next cycle.
 */
#include "gameplay/player/area/GuardiansAbility.h"

#include "foundation/math/EaseExtension.h"
#include "foundation/math/MathExt.h"

namespace gameplay {

void GuardiansAbility::UpdateProperties() {
    _damage = Group().Get<float>(PropertyId::Damage);
    _cooldown = Group().Get<float>(PropertyId::Cooldown);
    _wholeAbilityDuration = Group().Get<float>(PropertyId::WholeDuration);
    _movementSpeed = Group().Get<float>(PropertyId::Speed);
    _instancesAmount = Group().Get<int>(PropertyId::MaxAmount);
    _radius = Group().Get<float>(PropertyId::CastRadius);
    for (const Ref<GuardianView>& guardian : _activeGuardians) guardian->SetSpecs(_damage);
}

void GuardiansAbility::SetPaused(bool isPaused) {
    for (const Ref<GuardianView>& guardian : _activeGuardians) guardian->SetPaused(isPaused);
    AbilityBase::SetPaused(isPaused);
}

void GuardiansAbility::Activate() {
    // A wreck does not hear that a pause has ended.
    for (const Ref<GuardianView>& guardian : _activeGuardians) guardian->SetPaused(false);
    _phases.Restart(ActivateGuardians());
}

void GuardiansAbility::Deactivate() {
    _phases.Cancel();
    // The guardians stay in _activeGuardians under the hidden parent, ready for the next
    // activation.
    _parent->SetActive(false);
}

Task GuardiansAbility::ActivateGuardians() {
    while (true) {
        UpdateGuardiansInstances(Group().Get<Template>(PropertyId::Template));
        _parent->SetActive(true);
        co_await RotateGuardians(_wholeAbilityDuration, _movementSpeed);
        _parent->SetActive(false);
        co_await Delay(_cooldown);
    }
}

Task GuardiansAbility::RotateGuardians(float duration, float revolutionTime) {
    // A duration of 0 skips the loop, so the division by it below is never reached.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        const float radius = CalculateRadius(elapsed / duration);
        // Counted in revolutions: 3 seconds at a revolutionTime of 2 give 1.5.
        float turn = elapsed / revolutionTime;
        for (const Ref<GuardianView>& guardian : _activeGuardians) {
            guardian->Object().SetPosition(MathExt::GetPointOnRing(_parent->Position(), radius, turn));
            // Spreads the ring evenly: with 4 guardians each stands a quarter turn after the one
            // before.
            turn += 1.f / _activeGuardians.size();
        }
        co_await NextFrame();
    }
}

void GuardiansAbility::UpdateGuardiansInstances(Template updatedTemplate) {
    if (std::ssize(_activeGuardians) == _instancesAmount && _template == updatedTemplate) return;
    // They go back under the template they were made from, so _template may change only after this
    // loop.
    for (const Ref<GuardianView>& guardian : _activeGuardians) _scenePool->Return(*guardian, _template);
    _activeGuardians.clear();
    _template = updatedTemplate;
    for (int i = 0; i < _instancesAmount; ++i) {
        auto& guardian = _scenePool->Get<GuardianView>(_template);
        guardian.SetSpecs(_damage);
        guardian.Object().SetParent(_parent.Get());
        guardian.Object().SetActive(true);
        _activeGuardians.emplace_back(guardian);
    }
}

float GuardiansAbility::CalculateRadius(float normalizedDuration) const {
    // The ease gets 0.5 at a quarter of the time, 1 at half and 0.5 again at three quarters, so
    // the ring closes as it opened.
    return EaseExtension::OutExpo(2 * std::min(normalizedDuration, 1 - normalizedDuration)) * _radius;
}

}  // namespace gameplay
