/*
 * Gives perks their shared tools: a cooldown on a clock that leaves out pauses, access to the
 * parent entity's properties, and a bonus that is added once and removed by its handle.
 */
#include "gameplay/player/perks/Perk.h"

#include "engine/di/Container.h"

namespace gameplay {

void Perk::Inject(Container& container) {
    AbilityBase::Inject(container);
    _signals = container.Resolve<ISignalBusService>();
}

float Perk::CooldownRemaining() const {
    // A cooldown of 5 started at 12 leaves 2 at 15; from 17 on the result is zero or less.
    return _cooldown + _lastApplyTime - _pauseService->TimeSinceLevelLoadWithoutPauseTime();
}

// Success restarts the cooldown, so callers must test their other conditions first.
bool Perk::TryStartCooldown() {
    if (CooldownRemaining() > 0) return false;
    _lastApplyTime = _pauseService->TimeSinceLevelLoadWithoutPauseTime();
    return true;
}

Property& Perk::Target(PropertyAddress address) const {
    return ParentEntity().GetPropertyGroup(address.GroupId).GetProperty(address.PropertyId);
}

// Both calls of a pair need the same target, since the handle is removed from the one passed in.
void SwitchedBoost::Set(bool isOn, ModifiersHandler& target, const void* setter, float value) {
    if (isOn && !_modifier) _modifier = target.SetConstantModifier(setter, value);
    if (!isOn && _modifier) target.RemoveModifier(std::exchange(_modifier, nullptr));
}

}  // namespace gameplay
