// Prints, as JSON, the damage a second of each weapon at its top level and of its evolution, while the playtest's
// player drives it through a horde and around a boss. tools/balance/measure makes a table of that.

#include <CLI/CLI.hpp>

#include "engine/di/Container.h"
#include "engine/scene/Scenes.h"
#include "firepower/ShootingRange.h"
#include "gameplay/enemies/boss/ai/UAIAgentBoss.h"
#include "gameplay/health/CollidingDamageDealer.h"
#include "model/equipment/EquipmentService.h"
#include "playtest/LookAtRun.h"
#include "playtest/range/EndlessHorde.h"

using namespace playtest;

namespace {

// The crowd that a weapon without a boss trial fires into; DamageToHorde hands it to EndlessHorde.
constexpr int HordeSize = 100;
// Both the length of a trial and the divisor in Try, so the two cannot drift apart.
constexpr int TrialSeconds = 30;
// Counted in steps of one second of autoplay before DamageToBoss gives up.
constexpr int LongestWayToBoss = 60;

struct Weapon {
    PropertyGroupId Group;
    /// A main weapon comes with an item.
    std::optional<EquipmentId> Item;
};

// The rows without an item leave it empty, and Try and main take that as the sign of a weapon from
// cards.
constexpr Weapon Weapons[] = {{PropertyGroupId::JustAGun, EquipmentId::WeaponJustAGun},
                              {PropertyGroupId::Shotgun, EquipmentId::WeaponShotgun},
                              {PropertyGroupId::ElectricGun, EquipmentId::WeaponElectric},
                              {PropertyGroupId::Flamethrower, EquipmentId::WeaponFlamethrower},
                              {PropertyGroupId::Rpg},
                              {PropertyGroupId::Laser},
                              {PropertyGroupId::ElectricCoil},
                              {PropertyGroupId::MolotovCocktail},
                              {PropertyGroupId::FireTrail},
                              {PropertyGroupId::ForceField},
                              {PropertyGroupId::DroneA},
                              {PropertyGroupId::DroneB},
                              {PropertyGroupId::Guardian},
                              {PropertyGroupId::Bombs},
                              {PropertyGroupId::Chains}};

/// False for a weapon without an evolution.
bool Evolve(Entity& player, PropertyGroupId weapon) {
    // The first group that names the weapon among its dependencies is taken as its evolution.
    for (PropertyGroup& evolution : player.PropertyGroups()) {
        const auto& needs = evolution.Config().ActivationDependencies;
        if (std::ranges::count(needs, weapon, &ActivationDependency::DependedFrom) == 0) continue;
        // The evolution may depend on other groups besides the weapon, so each need is met before
        // the evolution itself is raised.
        for (const ActivationDependency& need : needs) {
            PropertyGroup& group = player.GetPropertyGroup(need.DependedFrom);
            group.TrySetLevel(need.NeedMaxLvl ? group.MaxLevel() : need.SpecificLvl);
        }
        // A refusal here also comes back as false, and Try then reports no damage at all instead
        // of the plain weapon's.
        return evolution.TrySetLevel(1);
    }
    return false;
}

// The horde lives as long as this call, so the damage has to be read before it goes out of scope.
float DamageToHorde(ShootingRange& range) {
    const EndlessHorde horde(HordeSize);
    range.Driver().Autoplay(TrialSeconds);
    return horde.DamageTaken;
}

float DamageToBoss(ShootingRange& range) {
    for (int second = 0; !FindFightingBoss(); ++second) {
        if (second > LongestWayToBoss) throw std::runtime_error("the fight does not begin");
        range.Driver().Autoplay(1);
    }
    // Subscribing only now leaves the way to the boss out of the total.
    Health& boss = FindFightingBoss()->Health();

    float total = 0;
    const Tracked listener;
    // Healing after every hit keeps the boss from being worn down, so that the fight can fill the
    // whole trial.
    boss.Damaged.Subscribe(&listener, [&](float damage) {
        total += damage;
        boss.AppendNormalized(1);
    });
    range.Driver().Autoplay(TrialSeconds);
    return total;
}

// Each trial gets a new game with the same seed, so levels and equipment from one do not carry
// over into the next.
std::optional<float> Try(const Weapon& weapon, bool isEvolved, bool onBoss, uint64_t seed) {
    ShootingRange range(seed);
    auto& equipment = World::Get<Scenes>().ApplicationContainer().Resolve<EquipmentService>();
    // The item is activated before the run starts, because the car is set up with its weapon by
    // then.
    if (weapon.Item) equipment.CreateNewEquipment(*weapon.Item, RarityTypeId::Common, 0)->Activate();
    range.StartRun(onBoss);

    Entity& player = range.Car().CurrentEntity();
    PropertyGroup& group = player.GetPropertyGroup(weapon.Group);
    group.TrySetLevel(group.MaxLevel());
    if (isEvolved && !Evolve(player, weapon.Group)) return std::nullopt;
    // A weapon from cards would otherwise share the total with the gun the car starts with.
    if (!weapon.Item) player.GetPropertyGroup(PropertyGroupId::JustAGun).Deactivate();
    // Ramming would count as damage too, and the weapon's share could not be told from it.
    range.Car().Object().Require<CollidingDamageDealer>().Destroy();
    // 4500 damage in a trial of 30 seconds comes out as 150.
    return (onBoss ? DamageToBoss(range) : DamageToHorde(range)) / TrialSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    std::vector<std::string> only;
    CLI::App options("Measures the damage of every weapon.", "firepower");
    options.add_option("--seed", seed, "Seed of the game's randomness");
    options.add_option("--weapon", only, "Measures only these, such as Bombs");
    CLI11_PARSE(options, argc, argv);

    Json results = Json::Object();
    for (const Weapon& weapon : Weapons) {
        if (!only.empty() && std::ranges::count(only, EnumName(weapon.Group)) == 0) continue;
        Json result = Json::Object({{"from_cards", !weapon.Item}});
        // Up to four keys result: horde, boss, evolved_horde and evolved_boss. The evolved ones
        // are left out when Try returns nothing.
        for (const bool isEvolved : {false, true}) {
            for (const bool onBoss : {false, true}) {
                if (const auto damage = Try(weapon, isEvolved, onBoss, seed))
                    result.Set(fmt::format("{}{}", isEvolved ? "evolved_" : "", onBoss ? "boss" : "horde"), *damage);
            }
        }
        results.Set(EnumName(weapon.Group), result);
    }
    fmt::print("{}\n", results.Dump());
}
