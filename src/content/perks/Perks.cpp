/*
 * Equips the player's car with its perks. Each perk becomes a component on an ability object of
 * its own, named after its id, and reads the car's shared Health. Perks that act on the car
 * directly get a cue under one common parent, while projectile perks get a template and a target
 * layer instead.
 */
#include "content/perks/Perks.h"

#include "content/perks/PerkLooks.h"
#include "engine/data/Resources.h"
#include "gameplay/Layers.h"
#include "gameplay/player/perks/DamagePerks.h"
#include "gameplay/player/perks/KillPerks.h"
#include "gameplay/player/perks/LowHealthPerks.h"
#include "gameplay/player/perks/ProjectilePerks.h"
#include "gameplay/player/perks/ShieldHealingAbility.h"
#include "gameplay/player/perks/TimedBuffPerks.h"
#include "model/pickups/InteractiveObjectConfig.h"

namespace content {
namespace {

using namespace perks;
using Id = PropertyGroupId;

/// The parent of all cues, which a wreck does not show.
SceneObject& AddCues(const PlayerCar& car) {
    // The cues hang on their own child and not on the ability objects, so one switch hides them
    // all on death and shows them again on revival. The block and regeneration cues belong to no
    // single perk: Health's events play them directly.
    SceneObject& cues = car.Root.AddChild("PerkCues");
    car.Car.Died.Subscribe(&cues, [&cues] { cues.SetActive(false); });
    car.Car.Revived.Subscribe(&cues, [&cues] { cues.SetActive(true); });
    car.Health.Blocked.Subscribe(&AddCue(cues, ShieldBlock()), &PerkCue::Play);
    car.Health.Regenerated.Subscribe(&AddCue(cues, Regeneration()), &PerkCue::Play);
    return cues;
}

// Whatever a perk needs beyond id, health and cue goes in `extra`, which is passed on by reference
// and not copied.
template <class T, class... Extra>
void AddPerk(const PlayerCar& car, Id id, PerkCue& cue, Extra&... extra) {
    car.AddAbilityObject(EnumName(id)).Add<T>(Perk::Settings{id, car.Health, cue}, extra...);
}

template <class T, class... Extra>
void AddProjectilePerk(const PlayerCar& car, Id id, const char* projectile, Extra&... extra) {
    // The inner braces fill the base perk's settings and leave out the cue, so these perks show
    // themselves through their projectile.
    const ProjectilePerk::Settings settings{{id, car.Health}, Template(projectile), Layers::Enemy};
    car.AddAbilityObject(EnumName(id)).Add<T>(settings, extra...);
}

}  // namespace

void AddPerks(const PlayerCar& car) {
    SceneObject& cues = AddCues(car);
    AddPerk<AbilitiesCooldownBuffByKill>(car, Id::AbilitiesCooldownBuffByKill, AddCue(cues, CooldownStep()));
    AddPerk<BoostDamageFromMassiveKills>(car, Id::BoostDamageFromMassiveKills, AddCue(cues, DamageStep()));
    AddPerk<ExtraDamageByKill>(car, Id::ExtraDamageByKill, AddCue(cues, DamageRush()));
    // ShieldHealing below has the same look, but each AddCue call makes a separate cue.
    AddPerk<HealthRecoveryByKill>(car, Id::HealthRecoveryByKills, AddCue(cues, Repair()));
    AddPerk<ShieldByKills>(car, Id::ShieldByKills, AddCue(cues, Shield()));
    AddPerk<ExtraResistanceByTakingDamage>(car, Id::ExtraResistByTakingDamage, AddCue(cues, ArmourRush()));
    AddPerk<DamageResistWhenLowHealth>(car, Id::DamageResistWhenLowHealth, AddCue(cues, LastStand()));
    AddPerk<SpeedBoosterWhenLowHealth>(car, Id::SpeedBoosterWhenLowHealth, AddCue(cues, SpeedRush()));
    AddPerk<ShieldHealingAbility>(car, Id::ShieldHealing, AddCue(cues, Repair()));
    AddPerk<ShieldRevive>(car, Id::ShieldRevive, AddCue(cues, SecondLife()), car.Car);
    AddPerk<CarDamageBoosterOnBossFight>(car, Id::CarDamageBooster, AddCue(cues, BossFury()));

    AddProjectilePerk<AbnormalZone>(car, Id::AbnormalZone, Anomaly);
    AddProjectilePerk<ForceWaveFromTakingDamage>(car, Id::ForceWaveFromTakingDamage, ForceWave);
    // The detector is dereferenced at once, so it must already be among the car's children when
    // AddPerks runs. BuildCar adds its Collector child before the abilities for this.
    AddProjectilePerk<ForceWaveFromPickUpInteractiveObject>(car, Id::ForceWaveFromPickupRepairKit, RepairWave,
                                                            *car.Root.GetInChildren<InteractiveObjectsDetector>(),
                                                            Resources::Get<InteractiveObjectConfig>("RepairKit"));
}

}  // namespace content
