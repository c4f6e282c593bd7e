#pragma once

#include "gameplay/player/perks/PerkCue.h"

/// How the perks show on the car. Violet is damage, blue is armour, gold is pace and green is repair.
namespace content::perks {

constexpr const char* ForceWave = "projectiles/ForceWave";
constexpr const char* RepairWave = "projectiles/RepairWave";
constexpr const char* Anomaly = "projectiles/Anomaly";

/// What a PerkCue is made of.
struct Look {
    std::vector<Emitter> Burst;
    /// Empty for a perk that acts at once.
    std::vector<Emitter> Aura;
    /// May be null.
    const char* Sound = nullptr;
};

PerkCue& AddCue(SceneObject& parent, const Look& look);

Look DamageStep();
Look DamageRush();
Look BossFury();
Look SecondLife();
Look CooldownStep();
Look SpeedRush();
Look ArmourRush();
Look LastStand();
Look Shield();
Look ShieldBlock();
Look Repair();
Look Regeneration();

}  // namespace content::perks
