/*
 * Turns the perks' own properties into modifiers on the health and damage properties, one perk on
 * revivals and the other during boss parts.
 */
#include "gameplay/player/perks/DamagePerks.h"

namespace gameplay {

void ShieldRevive::UpdateProperties() {
    _damageMultiplier = Group().Get<float>(PropertyId::Multiplier);
    // The multiplier is read on every call, but a repeated subscription would handle one revival
    // several times.
    if (std::exchange(_isInit, true)) return;
    _controlledObject->Revived.Subscribe(this, &ShieldRevive::IncreaseDamage);
    for (const PropertyId id : {PropertyId::Revival, PropertyId::RevivalHealthAmount}) {
        Target({PropertyGroupId::Health, id}).DynamicSumMod().SetConstantModifier(this, Group().Get<float>(id));
    }
}

void ShieldRevive::IncreaseDamage() {
    Target(BaseDamage).DynamicMulMod().SetConstantModifier(this, _damageMultiplier);
    if (_damageMultiplier > 0) _cue->Play();
}

void CarDamageBoosterOnBossFight::OnCreate() {
    _signals->Subscribe<OnPartChangeStatus>(this, &CarDamageBoosterOnBossFight::OnPartChanged);
}

void CarDamageBoosterOnBossFight::OnPartChanged(const OnPartChangeStatus& signal) {
    if (signal.CurrentPartType != PartType::BossFight) return;
    _isBossFight = signal.Status == PartStatus::Start;
    RefreshBoost();
}

void CarDamageBoosterOnBossFight::RefreshBoost() {
    // Both the part signal and the group's activation lead here, so their order does not matter: a
    // group activated in mid-fight is boosted at once.
    const bool isBoosted = _isBossFight && Group().IsActive();
    _boost.Set(isBoosted, Target(BaseDamage).DynamicMulMod(), this, _damageMultiplier);
    _cue->ShowAura(isBoosted);
}

}  // namespace gameplay
