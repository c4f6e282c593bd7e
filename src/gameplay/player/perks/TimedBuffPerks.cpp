/*
 * Stacks timed bonuses on a property. A kill or a hit calls AppendBuff, which queues the new
 * modifier, and RemoveBuffs takes them off in the same order on one shared timer.
 */
#include "gameplay/player/perks/TimedBuffPerks.h"

namespace gameplay {

void TimedBuffPerk::UpdateProperties() {
    _value = Group().Get<float>(_valueId);
    _duration = Group().Get<float>(PropertyId::Duration);
    _cooldown = Group().Get<float>(PropertyId::Cooldown);
}

void TimedBuffPerk::AppendBuff() {
    if (!TryStartCooldown()) return;
    _buffs.push(Target(_target).DynamicSumMod().SetConstantModifier(this, _value));
    _cue->ShowAura(true);
}

Task TimedBuffPerk::RemoveBuffs() {
    // Local to the routine, so a restart gives the front buff its full duration again.
    float timer = 0;
    while (true) {
        co_await NextFrame();
        if (_buffs.empty()) continue;
        timer += _pauseService->DeltaTime();
        // With a duration of 5, buffs added at 0 and 3 end at 5 and 10: the second one's time
        // starts only when the first is gone.
        if (timer < _duration) continue;
        timer = 0;
        Target(_target).DynamicSumMod().RemoveModifier(_buffs.front());
        _buffs.pop();
        _cue->ShowAura(!_buffs.empty());
    }
}

void ExtraDamageByKill::Activate() {
    _signals->Subscribe<OnEnemyDiedSignal>(this, [this] { AppendBuff(); });
    TimedBuffPerk::Activate();
}

void ExtraDamageByKill::Deactivate() {
    _signals->Unsubscribe<OnEnemyDiedSignal>(this);
    TimedBuffPerk::Deactivate();
}

void ExtraResistanceByTakingDamage::Activate() {
    _health->Damaged.Subscribe(this, [this] { AppendBuff(); });
    TimedBuffPerk::Activate();
}

void ExtraResistanceByTakingDamage::Deactivate() {
    _health->Damaged.Unsubscribe(this);
    TimedBuffPerk::Deactivate();
}

}  // namespace gameplay
