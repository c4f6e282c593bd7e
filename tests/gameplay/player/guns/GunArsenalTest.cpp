/*
 * Runs the same three checks on pairs of a gun and its evolution: that a level adds damage, that a
 * pause stops it, and that the passives change the numbers. The first two arm the gun through
 * GunTest, ring the car with recorded targets and compare damage rates; the third reads the
 * group's properties without firing a shot.
 */
#include "GunTest.h"

namespace app {
namespace {

using Id = PropertyGroupId;

struct Family {
    PropertyGroupId Weapon;
    PropertyGroupId Evolution;
};

class GunFamilyTest : public GunTest, public testing::WithParamInterface<Family> {
protected:
    // The first three seconds go unmeasured, so shots left over from the former level weigh less.
    // The 40 seconds after that average out single volleys.
    float DamageInCrowd() {
        RunFor(3);
        return DamagePerSecond(40);
    }
};

TEST_P(GunFamilyTest, EveryLevelHitsHarderAndTheEarnedEvolutionReplacesIt) {
    Arm(GetParam().Weapon);
    PropertyGroup& weapon = GroupOf(GetParam().Weapon);
    PropertyGroup& evolution = GroupOf(GetParam().Evolution);
    WatchCrowd();

    float damage = DamageInCrowd();
    EXPECT_GT(damage, 0);
    while (weapon.CanUpgrade()) {
        EXPECT_THAT(weapon.GetDescription(), testing::ContainsRegex("[0-9]%"));
        weapon.AppendLevel();
        // The new rate is measured before the exchange stores it, so before gets the rate of the
        // level below and damage that of the current one.
        const float before = std::exchange(damage, DamageInCrowd());
        EXPECT_GT(damage, before) << "level " << weapon.Level();
    }
    EXPECT_EQ(weapon.Level(), 5);

    // The evolution has to stay locked until the last need is met: with two needs it is tested
    // with none fulfilled and again with one.
    for (const ActivationDependency& need : evolution.Config().ActivationDependencies) {
        EXPECT_FALSE(evolution.CanUpgrade());
        Fulfil(Car().CurrentEntity(), need);
    }
    EXPECT_THAT(evolution.GetDescription(), testing::ContainsRegex("[0-9]%"));
    ASSERT_TRUE(evolution.TrySetLevel(1));
    // Here damage still holds the rate of the weapon's last level, so the evolution has to beat
    // that by over 40 percent.
    EXPECT_GT(DamageInCrowd(), damage * 1.4f);

    evolution.Deactivate();
    RunFor(3);
    EXPECT_EQ(DamageInCrowd(), 0) << "the replaced weapon still fires";
}

TEST_P(GunFamilyTest, NothingIsHurtDuringAPauseAndTheGunGoesOnAfterIt) {
    for (const PropertyGroupId gun : {GetParam().Weapon, GetParam().Evolution}) {
        Arm(gun);
        WatchCrowd();
        for (int pause = 0; pause < 12; ++pause) {
            Hits.clear();
            ASSERT_TRUE(RunUntil([this] { return !Hits.empty(); }));
            // The pauses fall 0, 7, 14 and so on up to 77 frames after a hit, which catches the
            // gun at different points of its firing cycle.
            RunFrames(pause * 7);
            Pause().Pause();
            EXPECT_EQ(DamagePerSecond(0.7f), 0) << EnumName(gun);
            Pause().Continue();
        }
    }
}

TEST_P(GunFamilyTest, ThePassivesActOnIt) {
    for (const Id gun : {GetParam().Weapon, GetParam().Evolution}) {
        const auto factor = [&](Id passive, PropertyId value) {
            // Each call adds a level that stays, so the passives pile up over both guns. The ratio
            // is therefore taken against the value just before the call, not against a fixed base.
            const float before = GroupOf(gun).Get<float>(value);
            GroupOf(passive).AppendLevel();
            return GroupOf(gun).Get<float>(value) / before;
        };
        EXPECT_GT(factor(Id::ReinforcedBullets, PropertyId::Damage), 1);
        EXPECT_GT(factor(Id::Microchip, PropertyId::CastRadius), 1);
        EXPECT_LT(factor(Id::EnergyBattery, PropertyId::Cooldown), 1);
        for (const PropertyId duration : {PropertyId::WholeDuration, PropertyId::ProjectileActivityDuration}) {
            // A gun without this duration reads as 0 and is passed over, since the ratio would
            // divide by zero.
            if (GroupOf(gun).Get(duration, 0.f) > 0) EXPECT_GT(factor(Id::CyberWatch, duration), 1);
        }
    }
}

// Both drones share one evolution, so the test names come from the weapon; names from the
// evolution would clash.
INSTANTIATE_TEST_SUITE_P(Guns, GunFamilyTest,
                         testing::Values(Family{Id::JustAGun, Id::JustAGunEvolution},
                                         Family{Id::Shotgun, Id::ShotgunEvolution},
                                         Family{Id::ElectricGun, Id::ElectricGunEvolution},
                                         Family{Id::Flamethrower, Id::FlamethrowerEvolution},
                                         Family{Id::Rpg, Id::RpgEvolution}, Family{Id::Laser, Id::LaserEvolution},
                                         Family{Id::MolotovCocktail, Id::MolotovCocktailEvolution},
                                         Family{Id::DroneA, Id::DroneEvolved}, Family{Id::DroneB, Id::DroneEvolved}),
                         [](const auto& family) { return EnumName(family.param.Weapon); });

}  // namespace
}  // namespace app
