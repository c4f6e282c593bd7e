#include "support/EnemyTest.h"

namespace app {
namespace {

using Id = PropertyGroupId;

/// Guns against real soldiers in the real race.
class GunsJourney : public EnemyTest {
protected:
    /// Starts the race anew with this item on the car, and its gun still armed.
    void RideWith(EquipmentId weapon) {
        Equip(weapon);
        StartQuietRace();
        Car().Health().AppendBlocks(1'000'000);
        _horde.clear();
    }

    /// Takes every card that leads to the group's top level.
    void Earn(Id id) {
        for (const ActivationDependency& need : GroupOf(id).Config().ActivationDependencies) Earn(need.DependedFrom);
        while (!GroupOf(id).IsMaxLevelReached()) Do("grant " + EnumName(id));
    }

    /// Brings the horde around the car back to that size, and gives the number that had fallen.
    size_t FillHorde(size_t size) {
        const size_t fallen =
            std::erase_if(_horde, [](const Ref<Enemy>& enemy) { return !enemy->Object().IsActive(); });
        while (_horde.size() < size) {
            const Vec3 offset = Euler(0, 137.5f * static_cast<float>(++_spawned), 0) * Vec3(0, 0, 11);
            _horde.emplace_back(Spawn("Shambler", offset));
        }
        return fallen;
    }

private:
    std::vector<Ref<Enemy>> _horde;
    int _spawned = 0;
};

TEST_F(GunsJourney, EveryGunAndEvolutionKillsByItself) {
    const std::tuple<EquipmentId, Id, Id> guns[] = {
        {EquipmentId::WeaponJustAGun, Id::JustAGun, Id::JustAGunEvolution},
        {EquipmentId::WeaponShotgun, Id::Shotgun, Id::ShotgunEvolution},
        {EquipmentId::WeaponElectric, Id::ElectricGun, Id::ElectricGunEvolution},
        {EquipmentId::WeaponFlamethrower, Id::Flamethrower, Id::FlamethrowerEvolution},
        {EquipmentId::WeaponJustAGun, Id::Rpg, Id::RpgEvolution},
        {EquipmentId::WeaponJustAGun, Id::Laser, Id::LaserEvolution},
        {EquipmentId::WeaponJustAGun, Id::MolotovCocktail, Id::MolotovCocktailEvolution},
        {EquipmentId::WeaponJustAGun, Id::DroneA, Id::DroneEvolved},
        {EquipmentId::WeaponJustAGun, Id::DroneB, Id::DroneEvolved}};
    const auto killsInTenSeconds = [this] {
        FillHorde(30);
        RunFor(10);
        return FillHorde(0);
    };
    for (const auto& [item, gun, evolution] : guns) {
        SCOPED_TRACE(EnumName(gun));
        RideWith(item);
        if (!GroupOf(gun).IsActive()) {
            Disarm();
            Do("grant " + EnumName(gun));
        }
        EXPECT_GE(killsInTenSeconds(), 3u);

        EXPECT_FALSE(Try("grant " + EnumName(evolution)).Get<bool>("ok"));
        Earn(evolution);
        EXPECT_FALSE(GroupOf(gun).IsActive());
        EXPECT_GE(killsInTenSeconds(), 15u);
    }
}

}  // namespace
}  // namespace app
