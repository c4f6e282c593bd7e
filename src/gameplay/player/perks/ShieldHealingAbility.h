#pragma once

#include "gameplay/player/perks/Perk.h"

namespace gameplay {

/// Repairs the car after an elite's or a boss's death: quickly at first, then slowly until the next pause. A hit
/// before the quick repair is over switches it off until the game next resumes.
class ShieldHealingAbility final : public Perk {
public:
    using Perk::Perk;
    void UpdateProperties() override;

private:
    void Activate() override;
    void Deactivate() override;

    void OnEliteEnemyDead(const OnEnemyDiedSignal& signal);
    void OnDamaged();
    Task ControlHealing();
    Task Heal();

    float _healingPercentAmount = 0;
    float _activityDuration = 0;
    float _healingDelay = 0;
    bool _isHealing = false;
    TaskScope _healing{this};
};

}  // namespace gameplay
