/*
 * Rates each offered card with a number and picks the highest. Ability cards rate 20 or more and
 * the other kinds at most 2, so an ability always wins over them. The numbers mean something only
 * against each other, so changing one calls for comparing it with the rest.
 */
#include "playtest/autoplay/CardChoice.h"

#include "gameplay/player/ControlledCar.h"

namespace playtest {

using namespace app;

namespace {

constexpr int EnoughWeapons = 3;
constexpr int EnoughAimedGuns = 2;

/// Whether some evolution needs both.
bool EvolveTogether(const PropertyGroup& one, const PropertyGroup& other, Entity& player) {
    return std::ranges::any_of(player.PropertyGroups(), [&](const PropertyGroup& evolution) {
        const auto& needs = evolution.Config().ActivationDependencies;
        return std::ranges::count(needs, one.Id(), &ActivationDependency::DependedFrom) > 0 &&
               std::ranges::count(needs, other.Id(), &ActivationDependency::DependedFrom) > 0;
    });
}

/// The highest level among the car's groups of the other kind that evolve with this one; 0 when it has none.
int LevelOfPartner(const PropertyGroup& group, Entity& player) {
    // Weapons pair only with groups of another ability type, a test that also leaves out the group
    // itself.
    int level = 0;
    for (const PropertyGroup* other : player.ActivePropertyGroups()) {
        if (other->IsActive() && other->AbilityType() != group.AbilityType() && EvolveTogether(group, *other, player))
            level = std::max(level, other->Level());
    }
    return level;
}

bool IsAimedGun(const PropertyGroup* weapon) {
    using enum PropertyGroupId;
    constexpr PropertyGroupId AimedGuns[] = {Rpg, Laser, MolotovCocktail};
    return std::ranges::count(AimedGuns, weapon->Id()) > 0;
}

/// A build of crowd weapons alone would never get a boss down.
int RateAgainstBosses(const PropertyGroup& weapon, Entity& player) {
    // Tested before the list of aimed guns, so such a weapon gets 28 at any level, whether or not
    // it is on that list.
    if (weapon.HasProperty(PropertyId::InitialLevel)) return 28;
    if (!IsAimedGun(&weapon)) return 0;
    // Only a new gun can be missed. The first and the second rate 40 here, a third 12, and so does
    // a further level of one already owned.
    const bool isMissed =
        weapon.Level() == 0 && std::ranges::count_if(player.ActivePropertyGroups(), IsAimedGun) < EnoughAimedGuns;
    return isMissed ? 40 : 12;
}

int RateAbility(const PropertyGroup& group, Entity& player) {
    // Above what a weapon normally reaches: at level 5 with the largest bonus for an owned one it
    // gets 50 + 25 + 28 + 8 = 111.
    if (group.IsEvolution()) return 200;
    const int partner = LevelOfPartner(group, player);
    if (group.AbilityType() == AbilityType::Active) {
        const int bonus = RateAgainstBosses(group, player) + (partner > 0 ? 8 : 0);
        // The bonus for the level concentrates upgrades on the strongest weapon. An aimed gun at
        // level 3 with a partner gets 50 + 15 + 12 + 8 = 85.
        if (group.Level() > 0) return 50 + 5 * group.Level() + bonus;
        const auto weapons =
            std::ranges::count(player.ActivePropertyGroups(), AbilityType::Active, &PropertyGroup::AbilityType);
        // A fourth weapon without a bonus rates 38, less than the 55 of a further level for a
        // weapon at level 1.
        return (weapons < EnoughWeapons ? 50 : 38) + bonus;
    }
    // Beside a weapon at level 4 the missing partner rates 85. One level of it is enough here:
    // once owned, it falls back to 32 or 20.
    if (partner > 0 && group.Level() == 0) return 45 + 10 * partner;

    using enum PropertyGroupId;
    constexpr PropertyGroupId Favourites[] = {ReinforcedBullets, EnergyBattery, ReinforcedSheathing, RepairDroid};
    return std::ranges::count(Favourites, group.Id()) > 0 ? 32 : 20;
}

int Rate(const IInRaceRewardCardSource& card, const ControlledCar& car) {
    if (const auto* ability = dynamic_cast<const AbilityCardSource*>(&card))
        return RateAbility(ability->PropertyGroup(), car.CurrentEntity());
    // Other cards rate 1, which puts the repair card above them below 70% health and beneath them
    // otherwise.
    if (!dynamic_cast<const RecoverHealthCardSource*>(&card)) return 1;
    return car.Health().CurrentHealth() < 0.7f * car.Health().MaxHealth() ? 2 : 0;
}

}  // namespace

size_t ChooseCard(const CardOffers& offers, const ControlledCar& car) {
    // Among equals the first card wins. An empty offer gives 0, which is no valid index, so the
    // caller needs at least one card.
    return std::ranges::max_element(offers, {}, [&](const auto& card) { return Rate(*card, car); }) - offers.begin();
}

}  // namespace playtest
