/*
 * Plays short races with one or two perk-carrying items on the car and checks what the perks do,
 * when they stop and how they look and sound. The fixture equips the item, lets the first
 * cooldowns run out, and then provokes perks with direct hits, dropped pick-ups or death signals
 * fired on the bus without an enemy. Two tables drive the parameterized tests: one compares a
 * measured outcome below and at Rare, the other checks the burst, sound and aura. Time passes
 * through the bench's run calls, so a test must run a little before it reads an effect that needs
 * a frame.
 */
#include "UpgradeBench.h"
#include "content/perks/PerkLooks.h"
#include "engine/data/Json.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/enemies/CarEnemy.h"
#include "gameplay/player/projectiles/ForceWaveProjectile.h"
#include "gameplay/player/projectiles/PersistentDamageProjectile.h"
#include "gameplay/run/plan/GameMaster.h"
#include "gameplay/run/plan/PlanSignals.h"
#include "kit/audio/AudioService.h"
#include "kit/signalbus/ISignalBusService.h"
#include "model/entity/config/EntityLoader.h"

namespace app {
namespace {

using Id = PropertyGroupId;
using Item = EquipmentId;

class PerksTest : public UpgradeBench {
public:
    /// A race with that item on the car, no weapons, and every perk's first cooldown over.
    void RideWith(Item item, RarityTypeId rarity = RarityTypeId::Rare) {
        // Items put on by an earlier Equip stay on, so a test can combine two of them, and
        // equipping comes before the race that is to use them.
        Equip(item, rarity);
        StartQuietRace();
        // With the active abilities off, wounds on a dummy come from the perk under test and not
        // from a weapon. The group objects stay, so the gun's damage can still be read as a gauge
        // for boosts.
        for (PropertyGroup& group : Car().CurrentEntity().PropertyGroups()) {
            if (group.AbilityType() == AbilityType::Active) group.Deactivate();
        }
        RunFor(7);
    }

    /// Announces deaths 9 m ahead of the car, as the plan does.
    void Kills(int count, EnemyType type = EnemyType::BasicEnemy) {
        const OnEnemyDiedSignal death{type, Car().Object().Position() + Axis::Forward * 9.f};
        // The signals go out back to back with no time between them, so a perk with a cooldown
        // sees the whole batch at one moment.
        for (int i = 0; i < count; ++i) Resolve<ISignalBusService>().Fire(death);
    }

    // The given seconds go by while the game is paused. Tests use this both to check that timers
    // stand still and to give perks the resume that some of them wait for.
    void PauseFor(double seconds) {
        Pause().Pause();
        RunFor(seconds);
        Pause().Continue();
    }

    /// Starts a level whose next part is its boss's.
    void BeforeTheBoss() {
        StartRace(LevelId::BrokenTown);
        RunFor(0.5);
    }
    void ToNextPart() const { Race().GameMaster()->GoToNextPart(); }

    int Amount(Id group) const { return GroupOf(group).Get<int>(PropertyId::Amount); }

    /// The cues over the car whose burst is playing now.
    std::vector<SceneObject*> Bursts() const {
        std::vector<SceneObject*> playing;
        // A cue must have a Burst child, which is used without a check, while Aura is optional and
        // is tested for null below. The result holds the cue itself, so that callers can read its
        // position as well.
        for (SceneObject* cue : Car().Object().Find("PerkCues")->Children()) {
            if (!cue->Find("Burst")->Require<ParticleSystem>().IsStopped()) playing.push_back(cue);
        }
        return playing;
    }
    /// The auras that can be seen on the car, with the particles that each shows.
    std::vector<size_t> Auras() const {
        std::vector<size_t> shown;
        for (const SceneObject* cue : Car().Object().Find("PerkCues")->Children()) {
            const SceneObject* aura = cue->Find("Aura");
            if (aura && aura->IsActive()) shown.push_back(aura->Require<ParticleSystem>().ParticleCount());
        }
        return shown;
    }
    /// Waits for an effect of that name to show; null when none comes.
    SceneObject* Shown(std::string_view effect) {
        SceneObject* found = nullptr;
        RunUntil(
            [&] {
                for (const ParticleSystem* system : FindActive<ParticleSystem>()) {
                    // Keeps the last match when several active effects share the name. The wait
                    // ends after 3 seconds, and callers have to check for null before they use the
                    // result.
                    if (system->Object().Name() == effect) found = &system->Object();
                }
                return found != nullptr;
            },
            3);
        return found;
    }
    bool IsHeard(std::string_view sound) const {
        return Resolve<AudioService>().Player3D().IsAudioDataPlaying(Sound(sound));
    }

    float Gun(PropertyId id = PropertyId::Damage) const { return GroupOf(Id::JustAGun).Get<float>(id); }
    float HealthShare() const { return CarHealth() / Car().Health().MaxHealth(); }
    /// The enemy's wounds, in units of the car's base damage.
    float WoundsInBaseDamage(Enemy& enemy) const {
        // Dividing by the base damage makes the expected numbers multiples that hold whatever the
        // car's base value is.
        return Wounds(enemy) / GroupOf(Id::BaseValues).Get<float>(PropertyId::BaseDamage);
    }
};

// One row of the outcome table. The same measurement runs twice, and the two expected values tell
// a locked perk from a working one.
struct PerkCase {
    Id Group;
    Item Carrier;
    /// Provokes the perk and measures the outcome.
    float (*Measure)(PerksTest&);
    // Expected with an Uncommon item, where the perk must change nothing: 0 for added damage, 1
    // for a ratio, or the item's own plain value.
    float Locked;
    float Unlocked;
};

/// How many times the gun's value grows by that many kills.
float GunGrowth(PerksTest& test, int kills, PropertyId id = PropertyId::Damage) {
    // Read before the kills, so the result is a ratio: 1 means no effect, 1.25 a quarter more. For
    // Cooldown a value below 1 is the improvement.
    const float before = test.Gun(id);
    test.Kills(kills);
    return test.Gun(id) / before;
}

// Several rows provoke more than the perk needs, to catch effects that pile up. Three kills at
// once must give the gun 1.25 and not 1.25 cubed, about 1.95.
const PerkCase Perks[] = {
    {Id::ForceWaveFromPickupRepairKit, Item::Bumper3,
     [](PerksTest& test) {
         Enemy& dummy = test.Dummy(7);
         // The coin comes first to show that it casts nothing. One wave is worth 8 base damages,
         // so a second one from the coin would make 16.
         for (const char* pickUp : {"Money", "RepairKit"}) test.Drop(pickUp);
         return test.WoundsInBaseDamage(dummy);
     },
     0, 8},
    {Id::ForceWaveFromTakingDamage, Item::Bumper1,
     [](PerksTest& test) {
         Enemy& dummy = test.Dummy(6);
         test.Hit(1);
         test.Hit(1);
         test.RunFor(0.5);
         return test.WoundsInBaseDamage(dummy);
     },
     0, 2.5f},
    {Id::AbnormalZone, Item::WeaponFlamethrower,
     [](PerksTest& test) {
         Enemy& dummy = test.Dummy(10);
         // Two deaths at the same moment open one zone, because the second falls into the
         // cooldown. One zone deals 8 * 0.8 = 6.4 base damages in all; two would deal 12.8.
         test.Kills(2);
         test.RunFor(6);
         return test.WoundsInBaseDamage(dummy);
     },
     0, 8 * 0.8f},
    {Id::ShieldHealing, Item::Wheels3,
     [](PerksTest& test) {
         test.Hit(test.CarHealth() / 2);
         test.PauseFor(0.1);
         test.Kills(5);
         test.Kills(1, EnemyType::EliteEnemy);
         test.RunFor(4.5);
         // Half the health is left by the hit. The elite's death starts the repair, which brings
         // back another quarter in the 4.5 seconds, so 0.75 is expected; the five ordinary deaths
         // before it must not count.
         return test.HealthShare();
     },
     0.5f, 0.75f},
    {Id::CarDamageBooster, Item::Bumper4,
     [](PerksTest& test) {
         test.Do("race Desert");
         // Taken in the new race, before the move to the next part, so the ratio leaves out
         // whatever the change of race itself does to the gun.
         const float before = test.Gun();
         test.RunFor(1);
         test.Do("console ToNextSpawnPart");
         test.RunFor(1);
         return test.Gun() / before;
     },
     1, 1.3f},
    {Id::ExtraResistByTakingDamage, Item::Shield1,
     [](PerksTest& test) {
         const float first = test.Hit(10);
         test.Hit(10);
         // Compares the third hit with the first, which lands before the perk can help. If the
         // first costs 10 and the third 7, the result is 0.3.
         return (first - test.Hit(10)) / 10;
     },
     0, 0.3f},
    {Id::ExtraDamageByKill, Item::WeaponJustAGun, [](PerksTest& test) { return GunGrowth(test, 3); }, 1, 1.25f},
    {Id::SpeedBoosterWhenLowHealth, Item::Wheels1,
     [](PerksTest& test) {
         const float before = test.Car().Movement()->MaxMotorSpeed();
         // Takes 61% of the health and leaves 39%, which is low enough for the perk. The run that
         // follows gives it time to notice.
         test.Hit(test.CarHealth() * 0.61f);
         test.RunFor(0.1);
         return test.Car().Movement()->MaxMotorSpeed() / before;
     },
     1, 1.25f},
    {Id::DamageResistWhenLowHealth, Item::Shield3,
     [](PerksTest& test) {
         while (test.CarHealth() >= 90) test.Hit(5);
         test.RunFor(0.1);
         // Hit returns the health actually lost, so this is the share that was resisted. The
         // shield alone resists 0.12; with the perk 0.12 * 1.8 = 0.216, and a hit of 10 costs
         // 7.84.
         return 1 - test.Hit(10) / 10;
     },
     0.12f, 0.12f * 1.8f},
    {Id::BoostDamageFromMassiveKills, Item::Bumper2, [](PerksTest& test) { return GunGrowth(test, 2000); }, 1, 1.3f},
    {Id::ShieldByKills, Item::Shield2,
     [](PerksTest& test) {
         test.Kills(200);
         // Counts the hits that cost nothing until one gets through. The limit of 100 ends the
         // loop should the shield never give way.
         float blocked = 0;
         while (test.Hit(1) == 0 && blocked < 100) ++blocked;
         return blocked;
     },
     0, 5},
    {Id::HealthRecoveryByKills, Item::Wheels2,
     [](PerksTest& test) {
         test.Hit(test.CarHealth() / 2);
         // The perk pays on every 51st kill. 152 kills contain two such kills, the 51st and the
         // 102nd, and stop one short of the third, so the health goes from 0.5 to 0.6 in steps of
         // 0.05.
         test.Kills(3 * 51 - 1);
         return test.HealthShare();
     },
     0.5f, 0.6f},
    {Id::ShieldRevive, Item::Shield4,
     [](PerksTest& test) {
         const float before = test.Gun();
         test.Hit(1000);
         // One number covers both effects: full health, 1, times the raised gun, 1.2. A revival
         // with less health or without the boost would miss 1.2, and a car that stays dead gives
         // 0.
         return test.Car().IsDead() ? 0 : test.HealthShare() * test.Gun() / before;
     },
     0, 1.2f},
    {Id::AbilitiesCooldownBuffByKill, Item::Wheels4,
     [](PerksTest& test) { return GunGrowth(test, 2000, PropertyId::Cooldown); }, 1, 0.8f},
};

class EveryPerkTest : public PerksTest, public testing::WithParamInterface<PerkCase> {};

TEST_P(EveryPerkTest, WorksFromRareOn) {
    const PerkCase& perk = GetParam();
    for (const auto& [rarity, expected] :
         {std::pair{RarityTypeId::Uncommon, perk.Locked}, std::pair{RarityTypeId::Rare, perk.Unlocked}}) {
        // Starts a new race for each rarity, so that nothing provoked in the Uncommon turn carries
        // over into the Rare one.
        RideWith(perk.Carrier, rarity);
        EXPECT_NEAR(perk.Measure(*this), expected, 0.002f) << EnumName(rarity);
    }
}

// The group's name becomes the test's name, and test names must be unique, so a group can have one
// row in the table.
INSTANTIATE_TEST_SUITE_P(All, EveryPerkTest, testing::ValuesIn(Perks),
                         [](const auto& info) { return EnumName(info.param.Group); });

TEST_F(PerksTest, PausesAtLowHealthStackNoBoostAndARepairEndsIt) {
    Equip(Item::Wheels1, RarityTypeId::Rare);
    RideWith(Item::Shield3);
    // Runs first, so that the perks can react to the last change of health, then reads both
    // effects. The loss from a hit of 1 is rounded to hundredths, for example 0.784 to 78, which
    // lets the pairs be compared exactly. Each call costs the car a little health.
    const auto speedAndDamage = [this] {
        RunFor(0.1);
        return std::pair{Car().Movement()->MaxMotorSpeed(), std::round(Hit(1) * 100)};
    };
    const auto healthy = speedAndDamage();
    Hit(CarHealth() * 0.9f);
    const auto low = speedAndDamage();
    EXPECT_NE(low, healthy);

    // Each resume makes the perks look at the health again. A boost applied anew instead of kept
    // would show as a higher speed or a smaller loss.
    for (int i = 0; i < 3; ++i) PauseFor(0.2);
    EXPECT_EQ(speedAndDamage(), low);

    EXPECT_EQ(Auras().size(), 2);

    Pause().Pause();
    // Heals fully while the game stands still. The auras must stay until the resume, although the
    // condition for them is already gone.
    Car().Health().AppendNormalized(1);
    RunFor(0.2);
    EXPECT_EQ(Auras().size(), 2) << "they wait for the game to resume";
    Pause().Continue();
    EXPECT_EQ(speedAndDamage(), healthy);
    EXPECT_EQ(Auras().size(), 0);
}

TEST_F(PerksTest, TheBossBoostLastsThroughPausesAndARevivalUntilThePartEnds) {
    Equip(Item::Bumper4, RarityTypeId::Rare);
    StartRace(LevelId::BrokenTown);
    RunFor(0.5);
    // Taken in the part before the boss's, where the boost is not yet on.
    const float plain = Gun();
    Race().GameMaster()->GoToNextPart();
    RunFor(1);
    ASSERT_TRUE(Pause().IsPaused()) << "the boss's entrance holds the game from the start of the part";
    PauseFor(0.5);
    // Killed and revived with no time in between, so the check below sees whether the revival
    // itself drops the boost or adds it a second time.
    Car().Health().Kill(DamageDealerType::Enemy);
    Car().Revive();
    EXPECT_FLOAT_EQ(Gun(), plain * 1.3f);
    EXPECT_EQ(Auras().size(), 1);

    Race().GameMaster()->GoToNextPart();
    // An exact comparison: the boost has to be taken off without leaving a rounding remainder in
    // the damage.
    EXPECT_TRUE(RunUntil([&] { return Gun() == plain; }));
    EXPECT_EQ(Auras().size(), 0);
}

TEST_F(PerksTest, TheSecondLifeComesOnceAndEveryRevivalRaisesTheDamage) {
    RideWith(Item::Shield4);
    const float plain = Gun();
    Hit(1000);
    ASSERT_FALSE(Car().IsDead());
    EXPECT_FLOAT_EQ(Gun(), plain * 1.2f);
    RunFor(5);
    Hit(1000);
    EXPECT_TRUE(Car().IsDead()) << "one revival of its own";
    Car().Revive();
    // The boosts add up on the plain damage, 1 + 0.2 + 0.2 = 1.4, and do not multiply to 1.44.
    EXPECT_FLOAT_EQ(Gun(), plain * 1.4f) << "also a revival that it did not give";
}

TEST_F(PerksTest, ATimedBuffOutlastsAPauseThenEndsAndPausedKillsDoNotCount) {
    RideWith(Item::WeaponJustAGun);
    const float plain = Gun();
    Kills(1);
    // Longer than the buff lasts. If the timer ran on during the pause, the buff would be gone
    // before the check that follows.
    PauseFor(10);
    RunFor(3.8);
    EXPECT_GT(Gun(), plain);
    // Brings the played time since the kill to 4.2 seconds: the buff is over but the cooldown is
    // not, so the next kill gives nothing. Counting the pause, it would be 14.2 seconds and the
    // kill would start a new buff.
    RunFor(0.4);
    Kills(1);
    EXPECT_EQ(Gun(), plain) << "the cooldown leaves the pause out";

    // A pause starts the expiry afresh, so the next buff comes without one.
    RunFor(2);
    Kills(1);
    RunFor(3.8);
    EXPECT_GT(Gun(), plain) << "the second buff";
    EXPECT_EQ(Auras().size(), 1);
    RunFor(0.4);
    EXPECT_EQ(Gun(), plain);
    EXPECT_EQ(Auras().size(), 0);

    RunFor(2);
    Pause().Pause();
    Kills(1);
    Pause().Continue();
    EXPECT_EQ(Gun(), plain);
    // This kill works at once, so the cooldown was over and the kill in the pause neither gave a
    // buff nor used one up.
    EXPECT_GT(GunGrowth(*this, 1), 1);
}

TEST_F(PerksTest, EachTimedBuffAndItsAuraEndAfterTheirTime) {
    const struct {
        Id Group;
        Item Carrier;
        void (*Trigger)(PerksTest&);
    } buffs[] = {{Id::ExtraDamageByKill, Item::WeaponJustAGun, [](PerksTest& test) { test.Kills(1); }},
                 {Id::ExtraResistByTakingDamage, Item::Shield1, [](PerksTest& test) { test.Hit(10); }}};
    for (const auto& [group, carrier, trigger] : buffs) {
        SCOPED_TRACE(EnumName(group));
        RideWith(carrier);
        trigger(*this);
        const float duration = GroupOf(group).Get<float>(PropertyId::Duration);
        // The two runs put the end of the buff between 0.2 seconds before and 0.2 seconds after
        // its Duration. The aura stands for the buff here, since the two perks change different
        // values.
        RunFor(duration - 0.2);
        EXPECT_EQ(Auras().size(), 1);
        RunFor(0.4);
        EXPECT_EQ(Auras().size(), 0);
        Relaunch();
    }
}

TEST_F(PerksTest, AKillBuffThatTheWreckCarriedLastsItsWholeTimeAgainAfterTheRevival) {
    RideWith(Item::WeaponJustAGun);
    const float plain = Gun();
    Kills(1);
    // The buff lasts about 4 seconds, so some 1.5 are left when the car is wrecked.
    RunFor(2.5);
    // The wreck stands for a while before the offer, longer than the buff had left.
    Car().Health().Kill(DamageDealerType::Enemy);
    Tap("ReviveDialog/ad");
    ASSERT_TRUE(RunUntil([this] { return !Car().IsDead(); }));
    ASSERT_FALSE(IsPaused());

    EXPECT_FLOAT_EQ(Gun(), plain * 1.25f);
    EXPECT_EQ(Auras().size(), 1);
    // Past the time that was left at the wreck. The buff still being there shows that its time
    // began anew, and the next 0.4 seconds show that it does end.
    RunFor(3.8);
    EXPECT_FLOAT_EQ(Gun(), plain * 1.25f);
    RunFor(0.4);
    EXPECT_EQ(Gun(), plain);
    EXPECT_EQ(Auras().size(), 0);
}

TEST_F(PerksTest, ArmourBuffsDoNotHoldUpTheRepairDroid) {
    RideWith(Item::Shield1);
    Do("grant RepairDroid");
    // One hit does two jobs: it sets off the armour buff and makes room for the droid to repair.
    Hit(50);
    const float before = CarHealth();
    RunFor(5.5);
    EXPECT_GT(CarHealth(), before);
}

TEST_F(PerksTest, TheLegendaryShieldStopsAllDamageForAWhile) {
    RideWith(Item::Shield2, RarityTypeId::Legendary);
    Kills(50);
    EXPECT_GT(Hit(1), 0);
    // The first of these is the 51st kill and raises the shield; the other 199 happen behind it.
    Kills(200);
    RunFor(2.8);
    // Ten hits of 50 are far more than the five blocked hits the Rare shield gives, so it is time
    // and not a number of hits that ends this one.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Hit(50), 0);
    EXPECT_EQ(Auras().size(), 1);
    // Brings the time since the shield went up to 3.2 seconds, which puts its end between 2.8 and
    // 3.2.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(Hit(10), 10);
    EXPECT_EQ(Auras().size(), 0);

    // The kills behind the shield did not count towards the next one.
    Kills(50);
    EXPECT_GT(Hit(1), 0);
    Kills(1);
    EXPECT_EQ(Hit(50), 0);
}

TEST_F(PerksTest, AnEliteOrABossDeathStartsTheRepairAndAHitStopsIt) {
    // The second value is the share of the full health repaired after 1.5 seconds. The ordinary
    // enemy is the counter-check with 0.
    for (const auto& [killed, repaired] : {std::pair{EnemyType::BasicEnemy, 0.f},
                                           std::pair{EnemyType::EliteEnemy, 0.1f}, std::pair{EnemyType::Boss, 0.1f}}) {
        SCOPED_TRACE(EnumName(killed));
        RideWith(Item::Wheels3);
        Hit(CarHealth() / 2);
        // The hit switched the perk off until the game resumes.
        PauseFor(0.1);
        Kills(1, killed);
        RunFor(1.5);
        EXPECT_NEAR(HealthShare(), 0.5f + repaired, 0.002f);

        Hit(10);
        const float wounded = CarHealth();
        // Long enough for a repair that had merely paused to go on. Health must be exactly what it
        // was after the hit.
        RunFor(12);
        EXPECT_EQ(CarHealth(), wounded);
    }
}

TEST_F(PerksTest, AfterTheQuickRepairComesOneRepairInEachPeriodWhichAHitDoesNotStop) {
    RideWith(Item::Wheels3);
    const PropertyGroup& perk = GroupOf(Id::ShieldHealing);
    const float period = perk.Get<float>(PropertyId::WholeDuration);
    const float share = perk.Get<float>(PropertyId::Multiplier);
    // A deep wound, so that neither the quick repair nor the later ones run into full health,
    // where the gain would be cut off.
    Hit(CarHealth() * 0.8f);
    PauseFor(0.1);
    Kills(1, EnemyType::EliteEnemy);
    // The extra half second keeps the start and the end of the measurement away from the moment of
    // a repair. The two periods measured below then hold two repairs.
    RunFor(period + 0.5);
    Hit(1);
    const float after = HealthShare();
    RunFor(2 * period);
    EXPECT_NEAR(HealthShare() - after, 2 * share, 0.002f);
}

TEST_F(PerksTest, AKillPerkRewardsTheKillAfterAmountOthers) {
    RideWith(Item::Wheels2);
    const int amount = GroupOf(Id::HealthRecoveryByKills).Get<int>(PropertyId::Amount);
    Hit(CarHealth() / 2);
    // With an amount of 50, the first 50 kills give nothing and the 51st heals 0.05. The count
    // then starts from zero, so the next 50 give nothing again.
    for (const auto& [kills, share] :
         {std::pair{amount, 0.5f}, std::pair{1, 0.55f}, std::pair{amount, 0.55f}, std::pair{1, 0.6f}}) {
        Kills(kills);
        EXPECT_NEAR(HealthShare(), share, 0.002f) << "after " << kills << " more";
    }
}

TEST_F(PerksTest, AForceWaveThrowsSurvivorsBackButWaitsForThePauseToEnd) {
    RideWith(Item::Bumper1);
    Enemy& soldier = Spawn("Shambler", Axis::Forward * 5.f, 30);
    // A soldier that cannot walk changes its distance only when it is thrown.
    soldier.SetMovementSpeedMultiplier(0);
    RunFor(0.5);
    Hit(1);
    // Paused right after the hit, before the wave could arrive. The wounds are read after the
    // resume but before any more time has run.
    PauseFor(1);
    EXPECT_EQ(Wounds(soldier), 0);
    RunFor(1);
    EXPECT_GT(Wounds(soldier), 0);
    EXPECT_GT(DistanceToCar(soldier), 8);
}

TEST_F(PerksTest, AForceWaveHurtsTheSoldiersInItButNoEnemyCar) {
    RideWith(Item::Bumper1);
    Enemy& soldier = Spawn("Shambler", Axis::Forward * 5.f, 30);
    soldier.SetMovementSpeedMultiplier(0);
    CarEnemy& buggy = Spawn<CarEnemy>("Buggy", Axis::Right * 5.f);
    // Held still, so that it stays within the wave's range and does not lose health by driving
    // into something.
    buggy.SetPaused(true);
    RunFor(0.5);
    Hit(1);
    RunFor(1);
    EXPECT_GT(Wounds(soldier), 0);
    EXPECT_EQ(LostHealth(buggy.GetHealth()), 0);
}

TEST_F(PerksTest, EveryRepairKitAndNoOtherPickUpCastsAWaveThatGoesBackToItsPool) {
    RideWith(Item::Bumper3);
    Enemy& dummy = Dummy(7);
    for (const auto& [pickUp, waves] :
         {std::pair{"Money", 0.f}, std::pair{"RepairKit", 1.f}, std::pair{"RepairKit", 2.f}}) {
        Drop(pickUp);
        // Wounds add up over the turns: 0 after the coin, 8 after the first kit and 16 after the
        // second.
        EXPECT_NEAR(WoundsInBaseDamage(dummy), waves * 8, 0.01f) << pickUp;
    }
    EXPECT_EQ(FindActive<ForceWaveProjectile>().size(), 0);
    // Counts inactive objects too. A single one after two waves means that the second used the
    // object the first had given back.
    EXPECT_EQ(FindAll<ForceWaveProjectile>().size(), 1) << "one wave at a time, taken again from the pool";
}

TEST_F(PerksTest, AWaveThrowsEachSurvivorStraightAwayFromTheCar) {
    RideWith(Item::Bumper1);
    // Away from the middle of the world, so that no other direction can pass for the right one.
    Car().Object().SetPosition(Car().Object().Position() + Vec3(25, 0, 0));
    RunFor(0.5);
    const Vec3 sides[] = {Axis::Forward, Axis::Right, -Axis::Right};
    std::vector<Ref<Enemy>> soldiers;
    for (const Vec3& side : sides) {
        soldiers.emplace_back(Spawn("Shambler", side * 5.f, 30));
        soldiers.back()->SetMovementSpeedMultiplier(0);
    }
    RunFor(0.5);
    Hit(1);
    RunFor(1);
    for (size_t i = 0; i < soldiers.size(); ++i) {
        // Splits the way from the car into a part along the soldier's side and the rest across it.
        // A soldier 9 m out and 1 m off to the side gives 9 and 1, which passes both checks.
        const Vec3 away = soldiers[i]->Object().Position() - Car().Object().Position();
        EXPECT_GT(glm::dot(away, sides[i]), 8) << "soldier " << i;
        EXPECT_LT(glm::length(away - glm::dot(away, sides[i]) * sides[i]), 2) << "soldier " << i;
    }
}

TEST_F(PerksTest, AWaveThrowsSoldiersBackOnlyWhenItsGroupSaysItHasForce) {
    const std::pair<const char*, bool> groups[] = {
        {R"("HasForce": true)", true}, {R"("HasForce": false)", false}, {"", false}};
    // Deques, because adding at the end leaves references to earlier elements valid; group and
    // entity of a turn refer into them.
    std::deque<EntityConfig> configs;
    std::deque<Entity> entities;
    for (const auto& [hasForce, thrown] : groups) {
        SCOPED_TRACE(*hasForce ? hasForce : "without HasForce");
        // Doubled braces become single ones in the JSON. The last two places take a comma and the
        // HasForce entry, or nothing at all, which leaves the property out.
        const std::string json = fmt::format(
            R"({{"Groups": {{"ForceWaveFromTakingDamage": {{"Properties": {{"Damage": 5,
               "ProjectileExplosionRadius": 7, "Speed": 0.08, "Force": 900{}{}}}}}}}}})",
            *hasForce ? ", " : "", hasForce);
        PropertyGroup& group =
            entities.emplace_back(configs.emplace_back(ReadEntityConfig(Json::Parse(json, "wave.json"), "wave")))
                .GetPropertyGroup(Id::ForceWaveFromTakingDamage);
        // An item without a wave perk, so the wave launched by hand below is the one that acts.
        RideWith(Item::Wheels1);
        Enemy& soldier = Spawn("Shambler", Axis::Forward * 3.f, 30);
        soldier.SetMovementSpeedMultiplier(0);
        RunFor(0.5);
        auto& wave = Resolve<ISceneObjectPool>().Get<BaseProjectile>(content::perks::ForceWave);
        wave.Object().SetActive(true);
        wave.Setup(Car().Object().Position(), wave.ReturnUnder(content::perks::ForceWave), group, Car().Object(),
                   Layers::Enemy, DamageDealerType::Player);
        RunFor(1);
        EXPECT_GT(Wounds(soldier), 0);
        // The soldier stands 3 m away. Beyond 6 m it was thrown; it must be wounded in all three
        // turns, thrown or not.
        EXPECT_EQ(DistanceToCar(soldier) > 6, thrown) << DistanceToCar(soldier) << " m from the car";
    }
}

TEST_F(PerksTest, AWaveLooksAsWideAsItReaches) {
    for (const auto& [item, group, look] :
         {std::tuple{Item::Bumper1, Id::ForceWaveFromTakingDamage, "ForceWave"},
          std::tuple{Item::Bumper3, Id::ForceWaveFromPickupRepairKit, "RepairWave"}}) {
        SCOPED_TRACE(look);
        RideWith(item);
        const float reach = GroupOf(group).Get<float>(PropertyId::ProjectileExplosionRadius);
        Hit(1);
        // The hit and the kit are given in both turns, and the item on the car decides which of
        // them casts a wave.
        Race().IOSpawner().SpawnObject(Resources::Get<InteractiveObjectConfig>("RepairKit"), Car().Object().Position());
        for (const std::string part : {"Charge", "Blast"}) {
            const SceneObject* effect = Shown(look + part);
            ASSERT_TRUE(effect) << part;
            // The effect's scale is a diameter and the reach a radius: a reach of 7 needs a scale
            // of 14.
            EXPECT_NEAR(effect->LocalScale().x, 2 * reach, 0.01f) << part;
        }
        // Its dome swells to the edge of the blast as it fades.
        const SceneObject& blast = *Shown(look + std::string("Blast"));
        const std::vector<Emitter>& parts = blast.Require<ParticleSystem>().GetSettings().Emitters;
        const auto dome = std::ranges::find(parts, "fx/bubble", &Emitter::Picture);
        ASSERT_NE(dome, parts.end());
        // The dome's size at the end of its life times the effect's scale is its width in the
        // world. A fifth of the reach is allowed as error: for a reach of 7, 14 give or take 1.4.
        EXPECT_NEAR(dome->Size.Max * dome->SizeOverLife.At(1) * blast.LocalScale().x, 2 * reach, 0.2f * reach);
        EXPECT_TRUE(IsHeard("impacts/force-wave"));
    }
}

TEST_F(PerksTest, AZoneSwirlsAndBubblesOnTheGroundAsWideAsItHurtsOnlyWhileItIsOpen) {
    RideWith(Item::WeaponFlamethrower);
    const PropertyGroup& zones = GroupOf(Id::AbnormalZone);
    Kills(1);
    // Asserted, because the next line takes the first projectile without checking that there is
    // one.
    ASSERT_EQ(FindActive<PersistentDamageProjectile>().size(), 1);
    const SceneObject& zone = *FindActive<PersistentDamageProjectile>().front()->Object().Find("Zone");
    const auto& swirl = zone.Require<GroundDecal>();
    const auto& bubbles = zone.Require<ParticleSystem>();
    EXPECT_FALSE(swirl.IsEnabled()) << "in flight";
    EXPECT_TRUE(bubbles.IsStopped());

    // Stops half a second short of the activity time counted from the kill. By then the projectile
    // has landed, and the zone cannot have closed yet.
    RunFor(zones.Get<float>(PropertyId::ProjectileActivityDuration) - 0.5f);
    EXPECT_TRUE(swirl.IsEnabled());
    EXPECT_TRUE(bubbles.IsPlaying());
    EXPECT_GT(bubbles.ParticleCount(), 0);
    const float width = 2 * zones.Get<float>(PropertyId::ProjectileExplosionRadius);
    for (const float side : {swirl.Look().Size.x, swirl.Look().Size.y})
        EXPECT_NEAR(zone.LocalScale().x * side, width, 0.01f);

    RunFor(1);
    EXPECT_FALSE(swirl.IsEnabled());
    EXPECT_EQ(FindActive<PersistentDamageProjectile>().size(), 0);
}

TEST_F(PerksTest, OnlySoManyZonesAreOpenAtOnce) {
    RideWith(Item::WeaponFlamethrower);
    PropertyGroup& zones = GroupOf(Id::AbnormalZone);
    // Takes the cooldown out of the way. With it, one death of a batch would open a zone and the
    // limit on open zones would never be reached.
    zones.GetProperty(PropertyId::Cooldown).DynamicMulMod().SetConstantModifier(this, -1);
    Enemy& dummy = Dummy(10);
    // Totals, not zones per batch: ten kills open three, these close during the run, and the next
    // ten open three more. That is 19.2 and then 38.4 base damages.
    for (const int opened : {3, 6}) {
        Kills(10);
        RunFor(5);
        EXPECT_NEAR(WoundsInBaseDamage(dummy), opened * 8 * 0.8f, 0.01f);
    }
}

TEST_F(PerksTest, RealKillsInARealWaveRaiseTheDamage) {
    Equip(Item::Bumper2, RarityTypeId::Rare);
    // Cleared before the race starts, so that an upgrade gained on the way cannot be what raises
    // the gun's damage.
    Resources::Get<EntityConfig>(PlayerEntityName).UpgradeConditions.clear();
    StartRace(LevelId::Desert);
    const float plain = Gun();
    // A large stock of blocked hits keeps the car alive among real enemies.
    Car().Health().AppendBlocks(10000);
    EXPECT_TRUE(RunUntil([&] { return Gun() > plain; }, 120));
    // The run stops at the first rise, so this is the size of one step, 3% of the plain damage.
    EXPECT_FLOAT_EQ(Gun(), plain * 1.03f);
}

/// How a perk shows itself when it acts.
struct CueCase {
    Id Group;
    Item Carrier;
    /// Brings the perk to the brink of acting, which shows nothing.
    void (*Ready)(PerksTest&);
    // Makes the perk act. What it shows is checked 0.1 seconds later, so the effect has to follow
    // almost at once.
    void (*Trigger)(PerksTest&);
    /// Null for a silent cue.
    const char* Sound;
    bool HasAura;
};

/// With a pause around it, so that the perk does not see it.
void InAPause(PerksTest& test, const std::function<void()>& action) {
    test.Pause().Pause();
    action();
    test.Pause().Continue();
}

// The preparations end as close to the trigger as they can, one kill or one small hit short. For
// the speed perk the first hit leaves about 45% of the health, still too much, and the second a
// fifth less, 36%.
const CueCase Cues[] = {
    {Id::AbilitiesCooldownBuffByKill, Item::Wheels4,
     [](PerksTest& test) { test.Kills(test.Amount(Id::AbilitiesCooldownBuffByKill)); },
     [](PerksTest& test) { test.Kills(1); }, "perks/haste", false},
    {Id::BoostDamageFromMassiveKills, Item::Bumper2,
     [](PerksTest& test) { test.Kills(test.Amount(Id::BoostDamageFromMassiveKills) - 1); },
     [](PerksTest& test) { test.Kills(1); }, "perks/power", false},
    {Id::HealthRecoveryByKills, Item::Wheels2,
     [](PerksTest& test) {
         test.Hit(test.CarHealth() / 2);
         test.Kills(test.Amount(Id::HealthRecoveryByKills));
     },
     [](PerksTest& test) { test.Kills(1); }, "perks/mend", false},
    {Id::ShieldByKills, Item::Shield2, [](PerksTest& test) { test.Kills(test.Amount(Id::ShieldByKills)); },
     [](PerksTest& test) { test.Kills(1); }, "perks/shield", true},
    {Id::ExtraDamageByKill, Item::WeaponJustAGun, [](PerksTest& test) { InAPause(test, [&] { test.Kills(1); }); },
     [](PerksTest& test) { test.Kills(1); }, nullptr, true},
    {Id::ExtraResistByTakingDamage, Item::Shield1, [](PerksTest& test) { InAPause(test, [&] { test.Hit(10); }); },
     [](PerksTest& test) { test.Hit(10); }, "perks/armour", true},
    {Id::DamageResistWhenLowHealth, Item::Shield3,
     [](PerksTest& test) {
         // Exactly at the threshold, reached from below within one frame.
         const float threshold = test.GroupOf(Id::DamageResistWhenLowHealth).Get<float>(PropertyId::MinValue);
         // Not fatal, because the shield itself resists 0.12: a hit of 100 on 100 health costs 88.
         // The next line fills the health up to the threshold, where the perk must still be quiet.
         test.Hit(test.CarHealth());
         test.Car().Health().Append(threshold - test.CarHealth());
     },
     [](PerksTest& test) { test.Hit(1); }, "perks/armour", true},
    {Id::SpeedBoosterWhenLowHealth, Item::Wheels1, [](PerksTest& test) { test.Hit(test.CarHealth() * 0.55f); },
     [](PerksTest& test) { test.Hit(test.CarHealth() * 0.2f); }, "perks/haste", true},
    {Id::ShieldHealing, Item::Wheels3,
     [](PerksTest& test) {
         test.Hit(test.CarHealth() / 2);
         test.PauseFor(0.1);
         // Ordinary deaths, which must not show a cue; the elite's death in the trigger does.
         test.Kills(5);
     },
     [](PerksTest& test) { test.Kills(1, EnemyType::EliteEnemy); }, "perks/mend", false},
    {Id::ShieldRevive, Item::Shield4, [](PerksTest& test) { test.Hit(test.CarHealth() / 2); },
     [](PerksTest& test) { test.Hit(1000); }, "perks/second-life", false},
    {Id::CarDamageBooster, Item::Bumper4, [](PerksTest& test) { test.BeforeTheBoss(); },
     [](PerksTest& test) { test.ToNextPart(); }, "perks/power", true},
};

class PerkCueTest : public PerksTest, public testing::WithParamInterface<CueCase> {};

TEST_P(PerkCueTest, ShowsAndSoundsOverTheCarWhenItActsAndNotBefore) {
    const CueCase& perk = GetParam();
    RideWith(perk.Carrier);
    perk.Ready(*this);
    RunFor(0.2);
    // Equipping, the start of the race and the preparation must have left no cue running, or the
    // counts after the trigger would prove nothing.
    EXPECT_EQ(Bursts().size(), 0);
    EXPECT_EQ(Auras().size(), 0);

    perk.Trigger(*this);
    RunFor(0.1);
    const std::vector<SceneObject*> bursts = Bursts();
    // Asserted, since the lines below use the first burst.
    ASSERT_EQ(bursts.size(), 1);
    const Vec3 offset = bursts.front()->Position() - Car().Object().Position();
    EXPECT_LT(glm::length(offset), 0.5f) << "at the car's feet";
    EXPECT_GT(bursts.front()->Find("Burst")->Require<ParticleSystem>().ParticleCount(), 0);
    if (perk.Sound) EXPECT_TRUE(IsHeard(perk.Sound)) << perk.Sound;
    EXPECT_EQ(Auras().size(), perk.HasAura ? 1 : 0);
    RunFor(0.5);
    for (const size_t particles : Auras()) EXPECT_GT(particles, 0);

    if (!perk.HasAura) return;
    // The aura's coming on plays the burst and the sound, and its staying up plays neither again.
    RunFor(2);
    EXPECT_EQ(Auras().size(), 1);
    EXPECT_EQ(Bursts().size(), 0);
    if (perk.Sound) EXPECT_FALSE(IsHeard(perk.Sound)) << perk.Sound;
}

INSTANTIATE_TEST_SUITE_P(All, PerkCueTest, testing::ValuesIn(Cues),
                         [](const auto& info) { return EnumName(info.param.Group); });

TEST(PerkLooksTest, NothingOverTheCarVanishesInABlink) {
    using namespace content::perks;
    const std::pair<const char*, Look (*)()> looks[] = {{"DamageStep", DamageStep},
                                                        {"DamageRush", DamageRush},
                                                        {"BossFury", BossFury},
                                                        {"SecondLife", SecondLife},
                                                        {"CooldownStep", CooldownStep},
                                                        {"SpeedRush", SpeedRush},
                                                        {"ArmourRush", ArmourRush},
                                                        {"LastStand", LastStand},
                                                        {"Shield", Shield},
                                                        {"ShieldBlock", ShieldBlock},
                                                        {"Repair", Repair},
                                                        {"Regeneration", Regeneration}};
    // An aura repeats its bursts every second; a picture that outlives that is renewed in place, the rest must fade
    // or shrink away before they die.
    constexpr float AuraCycle = 1;
    for (const auto& [name, make] : looks) {
        const Look look = make();
        for (const auto& [emitters, isAura] : {std::pair{&look.Burst, false}, std::pair{&look.Aura, true}}) {
            for (const Emitter& emitter : *emitters) {
                // Leaves out the aura's pictures that live longer than the cycle at their
                // shortest. With a lifetime of 1.5 seconds a picture is replaced before it ends,
                // so its end is never seen.
                if (isAura && emitter.Burst > 0 && emitter.Lifetime.Min > AuraCycle) continue;
                // A product, because any one of the three at zero hides the picture: opaque but
                // shrunk to nothing is as good as full size and transparent.
                const float seenAtDeath =
                    emitter.ColorOverLife.At(1).A * emitter.Opacity.At(1) * emitter.SizeOverLife.At(1);
                EXPECT_EQ(seenAtDeath, 0) << name << (isAura ? " aura " : " burst ") << emitter.Picture;
            }
        }
    }
}

TEST_F(PerksTest, AWreckShowsNoCueAndAPlainRevivalIsNoSecondLife) {
    RideWith(Item::WeaponJustAGun);
    Kills(1);
    ASSERT_EQ(Auras().size(), 1);
    Car().Health().Kill(DamageDealerType::Enemy);
    // Checked without running any time, so the wreck has to lose its aura at the moment of death.
    EXPECT_EQ(Auras().size(), 0);
    RunFor(2);
    Car().Revive();
    RunFor(0.1);
    // The kill buff is back and shows its aura, but coming back is not a new start: no burst plays
    // with it.
    EXPECT_EQ(Auras().size(), 1);
    EXPECT_EQ(Bursts().size(), 0);
    EXPECT_FALSE(IsHeard("perks/second-life"));
}

TEST_F(PerksTest, ABlockedHitAndARepairTickShowOnTheCar) {
    RideWith(Item::Shield2);
    Do("grant RepairDroid");
    // One block is given directly, without earning the shield by kills, so the next hit is stopped
    // and the one after it is not.
    Car().Health().AppendBlocks(1);
    // Lets any cue from the grant or from the new block fade, so that the burst counted below
    // belongs to the blocked hit.
    RunFor(2);
    Hit(10);
    RunFor(0.1);
    EXPECT_EQ(Bursts().size(), 1);
    EXPECT_TRUE(IsHeard("car/shield-block"));
    RunFor(0.5);
    EXPECT_EQ(Bursts().size(), 0) << "the block flashes for a moment";

    RunFor(1.5);
    // The block is spent, so this hit costs health and gives the droid something to repair. Its
    // burst has to come within 6 seconds, a little more than one repair period.
    Hit(10);
    EXPECT_TRUE(RunUntil([&] { return Bursts().size() == 1; }, 6)) << "the repair";
}

}  // namespace
}  // namespace app
