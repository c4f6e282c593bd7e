#include "playtest/autoplay/CardChoice.h"

#include "gameplay/player/ControlledCar.h"

namespace playtest {

using namespace app;

namespace {

constexpr int EnoughWeapons = 3;

/// The highest level among the weapons that evolve with this passive; 0 when the car has none of them.
int LevelOfPartner(const PropertyGroup& passive, Entity& player) {
    int level = 0;
    for (const PropertyGroup& evolution : player.PropertyGroups()) {
        const auto& needs = evolution.Config().ActivationDependencies;
        if (std::ranges::count(needs, passive.Id(), &ActivationDependency::DependedFrom) == 0) continue;
        for (const ActivationDependency& need : needs) {
            const PropertyGroup& weapon = player.GetPropertyGroup(need.DependedFrom);
            if (need.NeedMaxLvl && weapon.IsActive()) level = std::max(level, weapon.Level());
        }
    }
    return level;
}

int RateAbility(const PropertyGroup& group, Entity& player) {
    if (group.IsEvolution()) return 100;
    if (group.AbilityType() == AbilityType::Active) {
        // The main gun is what a boss feels most.
        const bool isMainGun = group.HasProperty(PropertyId::InitialLevel);
        if (group.Level() > 0) return (isMainGun ? 70 : 50) + 5 * group.Level();
        const auto weapons =
            std::ranges::count(player.ActivePropertyGroups(), AbilityType::Active, &PropertyGroup::AbilityType);
        return weapons < EnoughWeapons ? 52 : 40;
    }
    if (const int partner = LevelOfPartner(group, player); partner > 0 && group.Level() == 0) return 35 + 9 * partner;

    using enum PropertyGroupId;
    constexpr PropertyGroupId Favourites[] = {ReinforcedBullets, EnergyBattery, ReinforcedSheathing, RepairDroid};
    return std::ranges::count(Favourites, group.Id()) > 0 ? 32 : 20;
}

int Rate(const IInRaceRewardCardSource& card, const ControlledCar& car) {
    if (const auto* ability = dynamic_cast<const AbilityCardSource*>(&card))
        return RateAbility(ability->PropertyGroup(), car.CurrentEntity());
    if (!dynamic_cast<const RecoverHealthCardSource*>(&card)) return 1;
    return car.Health().CurrentHealth() < 0.7f * car.Health().MaxHealth() ? 2 : 0;
}

}  // namespace

size_t ChooseCard(const CardOffers& offers, const ControlledCar& car) {
    return std::ranges::max_element(offers, {}, [&](const auto& card) { return Rate(*card, car); }) - offers.begin();
}

}  // namespace playtest
