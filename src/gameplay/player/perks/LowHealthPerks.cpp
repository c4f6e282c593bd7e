/*
 * Compares the car's health with a threshold every frame and switches a property boost and its
 * aura to match.
 */
#include "gameplay/player/perks/LowHealthPerks.h"

namespace gameplay {

void LowHealthPerk::UpdateProperties() {
    _multiplier = Group().Get<float>(PropertyId::Multiplier);
    _healthThreshold = Group().Get<float>(PropertyId::MinValue);
}

void LowHealthPerk::Deactivate() {
    _watch.Cancel();
    // The check no longer runs after the cancel, so a boost whose group has gone inactive has to
    // be taken off here.
    if (!Group().IsActive()) SetBoosted(false);
}

Task LowHealthPerk::CheckForLowHealthValue() {
    while (true) {
        SetBoosted(MeasureHealth() < _healthThreshold);
        co_await NextFrame();
    }
}

void LowHealthPerk::SetBoosted(bool isBoosted) {
    _boost.Set(isBoosted, Target(_target).DynamicMulMod(), this, _multiplier);
    _cue->ShowAura(isBoosted);
}

}  // namespace gameplay
