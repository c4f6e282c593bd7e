#include "model/equipment/EquipmentService.h"
#include "support/EnemyTest.h"

namespace app {
namespace {

using Id = PropertyGroupId;

/// Guns against real soldiers in the real race.
class GunsJourney : public EnemyTest {
protected:
    /// Starts the race anew with this item on the car, and its gun still armed.
    void Equip(EquipmentId weapon) {
        Resolve<EquipmentService>().CreateNewEquipment(weapon, RarityTypeId::Common, 0)->Activate();
        StartQuietRace();
        Car().Health().AppendBlocks(1'000'000);
        _horde.clear();
    }

    PropertyGroup& Group(Id id) const { return Car().CurrentEntity().GetPropertyGroup(id); }

    /// Takes every card that leads to the group's top level.
    void Earn(Id id) {
        for (const ActivationDependency& need : Group(id).Config().ActivationDependencies) Earn(need.DependedFrom);
        while (!Group(id).IsMaxLevelReached()) Do("grant " + EnumName(id));
    }

    /// Brings the horde around the car back to that size, and gives the number that had fallen.
    size_t FillHorde(size_t size, int level) {
        const size_t fallen =
            std::erase_if(_horde, [](const Ref<Enemy>& enemy) { return !enemy->Object().IsActive(); });
        while (_horde.size() < size) {
            const Vec3 offset = Euler(0, 137.5f * static_cast<float>(++_spawned), 0) * Vec3(0, 0, 11);
            _horde.emplace_back(Spawn("Shambler", offset, level));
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
        FillHorde(30, 0);
        RunFor(10);
        return FillHorde(0, 0);
    };
    for (const auto& [item, gun, evolution] : guns) {
        SCOPED_TRACE(EnumName(gun));
        Equip(item);
        if (!Group(gun).IsActive()) {
            Disarm();
            Do("grant " + EnumName(gun));
        }
        EXPECT_GE(killsInTenSeconds(), 3u);

        EXPECT_FALSE(Try("grant " + EnumName(evolution)).Get<bool>("ok"));
        Earn(evolution);
        EXPECT_FALSE(Group(gun).IsActive());
        EXPECT_GE(killsInTenSeconds(), 15u);
    }
}

TEST_F(GunsJourney, SixTopGunsLevelOffThroughFiveMinutesOfHordeWithPausesAndARevival) {
    Equip(EquipmentId::WeaponElectric);
    for (const Id gun :
         {Id::ElectricGunEvolution, Id::RpgEvolution, Id::LaserEvolution, Id::MolotovCocktail, Id::DroneA, Id::DroneB})
        Earn(gun);
    const auto fight = [this](int seconds) {
        size_t kills = 0;
        for (int second = 0; second < seconds; ++second) {
            kills += FillHorde(100, 10);
            RunFor(1);
            if (second % 5 != 0) continue;
            Pause().Pause();
            RunFor(0.3);
            Pause().Continue();
        }
        return kills;
    };
    const AudioPlayer3D& sound = Resolve<AudioService>().Player3D();

    fight(120);
    const int objects = Look().Get<int>("objects");
    const int agents = sound.AgentsAmount();
    Car().Health().Kill(DamageDealerType::Enemy);
    Do("console Append " + EnumName(ConfigOf(LevelId::DesertTest).ResourceForRevive->Id) + " 1000");
    Tap("ReviveDialog/price");
    ASSERT_TRUE(RunUntil([this] { return !Car().IsDead(); }));
    Car().Health().AppendBlocks(1'000'000);

    EXPECT_GT(fight(180), 1000u);
    EXPECT_LT(Look().Get<int>("objects"), objects * 1.1);
    EXPECT_LE(sound.AgentsAmount(), agents + 4);
}

}  // namespace
}  // namespace app
