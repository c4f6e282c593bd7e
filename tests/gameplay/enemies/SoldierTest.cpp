/*
 * Puts enemies near the car in a running game and checks how they move, strike, pause, die and
 * come back from the pool. Expected speeds, distances and damage are mostly read from the enemy's
 * own properties, so the checks follow its configuration. Time advances through the fixture's run
 * calls, and positions or damage are compared before and after. Loops over several kinds remove
 * each enemy before the next one, so that its blows and body do not disturb the next round.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/enemies/movement/SimpleCharController.h"
#include "gameplay/enemies/soldier/AnimatorController.h"
#include "gameplay/health/HealthBar.h"
#include "gameplay/projectiles/BaseProjectile.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"
#include "kit/audio/AudioService.h"
#include "support/EnemyTest.h"

namespace app {
namespace {

using testing::FloatNear;

class SoldierTest : public EnemyTest {
protected:
    /// How far the soldier gets in that time.
    float Travel(const Enemy& soldier, double seconds) {
        // This is the straight line between start and end, not the length of the path, so a
        // soldier that goes out and back reads as a short trip.
        const Vec3 start = soldier.Object().Position();
        RunFor(seconds);
        return glm::distance(start, soldier.Object().Position());
    }

    // A new soldier first grows to its full size. The 0.7 seconds let that pass, so that what a
    // test measures next is its steady run.
    Enemy& SpawnRunning(const std::string& name = "Shambler") {
        Enemy& soldier = Spawn(name, {20, 0, 0});
        RunFor(0.7);
        return soldier;
    }

    // Reads the live entity rather than a constant, so the value is the one for the level that
    // this enemy was spawned at.
    static float ValueOf(const BaseEnemy& soldier, PropertyGroupId group, PropertyId property) {
        return soldier.GetEntity().GetPropertyGroup(group).Get<float>(property);
    }
    static float SpeedOf(const Enemy& soldier) {
        return ValueOf(soldier, PropertyGroupId::Movement, PropertyId::Speed);
    }
    static float DamageOf(const Enemy& soldier) {
        return ValueOf(soldier, PropertyGroupId::JustAGun, PropertyId::Damage);
    }
    // One point of damage is enough to set off the stun and the flash without killing the soldier.
    static void Scratch(const Enemy& soldier) { soldier.GetHealth().ApplyDamage(1, DamageDealerType::Player); }
};

TEST_F(SoldierTest, EveryKindInEveryDressComesUpAndHurtsTheCar) {
    for (const std::string dress : {"", "winter/", "town/", "city/"}) {
        for (const char* kind : {"Shambler", "Runner", "Spitter", "Brute"}) {
            SCOPED_TRACE(dress + kind);
            Enemy& soldier = Spawn(dress + kind, {12, 0, 0}, 2);
            ASSERT_TRUE(RunUntil([&] { return CarDamage() > 0; }));
            // The run stops at the first frame with damage, so exactly one blow is counted here.
            EXPECT_NEAR(CarDamage(), DamageOf(soldier), 1e-3);
            EXPECT_NEAR(soldier.Object().Position().y, 0, 0.1);
            soldier.KillInstantly(false, DamageDealerType::Spawner);
            // Refills the car, so that the damage of the next kind is measured from zero again.
            Car().Health().AppendNormalized(1);
        }
    }
}

TEST_F(SoldierTest, EachKindHaltsAtItsOwnDistanceFromTheCar) {
    // The blocks absorb the blows of all four kinds, since each one stays at the car for seconds.
    Car().Health().AppendBlocks(100'000);
    for (const char* kind : {"Shambler", "Runner", "Spitter", "Brute"}) {
        SCOPED_TRACE(kind);
        Enemy& soldier = Spawn(kind, Car().Object().Right() * 20.f);
        RunFor(7);
        EXPECT_NEAR(DistanceToCar(soldier), ValueOf(soldier, PropertyGroupId::Movement, PropertyId::ApproachDistance),
                    0.25f);
        soldier.KillInstantly(false, DamageDealerType::Spawner);
    }
}

TEST_F(SoldierTest, EachKindsBodyStandsWhereItIsDrawn) {
    for (const char* kind : {"Shambler", "Runner", "Spitter", "Brute"}) {
        SCOPED_TRACE(kind);
        Enemy& soldier = Spawn(kind, {0, 0, 20});
        // Holds the soldier in place, so that the rays below are aimed at a body that does not
        // walk away.
        soldier.SetMovementSpeedMultiplier(0);
        RunFor(0.6);
        const float radius = soldier.Object().Require<CapsuleCollider>().Radius();
        // Casts a ray along +z at height 1, from 10 in front of the soldier's place to 10 behind
        // it, shifted sideways by the argument. It counts only if the first body hit is this very
        // soldier. With a radius of 0.5, shifts of 0 and 0.4 must hit and 0.7 must miss, on both
        // sides.
        const auto struck = [&](float aside) {
            const Vec3 from = soldier.Object().Position() + Vec3(aside, 1, -10);
            const auto hit = Physics::Raycast(from, Axis::Forward, 20, Layers::Enemy);
            return hit && &hit->Target->Object() == &soldier.Object();
        };
        EXPECT_TRUE(struck(0));
        EXPECT_TRUE(struck(0.8f * radius));
        EXPECT_TRUE(struck(-0.8f * radius));
        EXPECT_FALSE(struck(radius + 0.2f));
        EXPECT_FALSE(struck(-radius - 0.2f));
        soldier.KillInstantly(false, DamageDealerType::Spawner);
    }
}

TEST_F(SoldierTest, RunsAlikeAtAnyFrameRate) {
    for (const int fps : {30, 60, 120}) {
        // Changes the length of the simulated frame, while RunFor still covers the same number of
        // seconds. The average speed must therefore not depend on it.
        Fps = fps;
        Enemy& soldier = SpawnRunning();
        EXPECT_THAT(Travel(soldier, 3) / 3, FloatNear(SpeedOf(soldier), 0.2f)) << fps;
        soldier.KillInstantly(false, DamageDealerType::Spawner);
    }
}

TEST_F(SoldierTest, StrikesOncePerCooldownButNotAtTheCarsNose) {
    // Away from the middle of the world, where a way taken from the wrong end would still look right.
    Car().Object().SetPosition(Car().Object().Position() + Vec3(20, 0, -15));
    RunFor(0.5);
    Spawn("Shambler", Car().Object().Forward() * 2.6f);
    RunFor(4);
    EXPECT_EQ(CarDamage(), 0);

    const Enemy& beside = Spawn("Shambler", Car().Object().Right() * 2.f);
    // The first blow falls within the first half second and the next two after one and two
    // cooldowns. The extra half cooldown gives the third room to land and ends before a fourth.
    // The soldier at the nose is still there, so its silence is checked again by the exact sum.
    RunFor(0.5 + 2.5 * ValueOf(beside, PropertyGroupId::JustAGun, PropertyId::Cooldown));
    EXPECT_NEAR(CarDamage(), 3 * DamageOf(beside), 1e-3);
}

TEST_F(SoldierTest, EachKindStrikesWithinItsReachAtItsPaceAndOnlySomeSpareTheNose) {
    const struct {
        const char* Name;
        bool SparesTheNose;
        const char* Voice;
        /// The effect that a blow leaves on the car; the spit has its own splash.
        const char* Strike;
    } kinds[] = {{"Shambler", true, "enemies/groan", "Scratch"},
                 {"Runner", true, "enemies/snarl", "Scratch"},
                 {"Spitter", false, "enemies/spit", nullptr},
                 {"Brute", false, "enemies/growl", "Smash"}};
    std::vector<std::pair<double, float>> hits;
    // Keeps the game time of every hit beside its damage, so that both the strength and the
    // spacing of the blows can be checked. The handler refers to a local list and must be removed
    // before this test returns.
    Car().Health().Damaged.Subscribe(this, [&](float damage) { hits.emplace_back(Time::Now(), damage); });
    // A soldier held where it appears, that far from the car's centre that way, until the check is done.
    const auto standing = [&](const char* name, const Vec3& way, float distance, const std::function<void()>& check) {
        hits.clear();
        Enemy& soldier = Spawn(name, way * distance, 2);
        soldier.SetMovementSpeedMultiplier(0);
        // A failed ASSERT inside the check leaves only that lambda, so the soldier is still
        // removed and the car refilled before the next case.
        check();
        soldier.KillInstantly(false, DamageDealerType::Spawner);
        Car().Health().AppendNormalized(1);
    };
    const Vec3 side = Car().Object().Right();
    const Vec3 nose = Car().Object().Forward();
    for (const auto& [name, sparesTheNose, voice, strike] : kinds) {
        SCOPED_TRACE(name);
        // Stands far off and serves only to read the numbers. It has the same level 2 as the
        // soldiers that are tested, so its damage is theirs too.
        Enemy& probe = Spawn(name, {30, 0, 0}, 2);
        // A blow is expected to reach 0.8 of the cast radius. With a radius of 3 that is 2.4, so
        // the soldiers are placed at 2.1 for a hit and 2.7 for a miss.
        const float reach = 0.8f * ValueOf(probe, PropertyGroupId::JustAGun, PropertyId::CastRadius);
        const float cooldown = ValueOf(probe, PropertyGroupId::JustAGun, PropertyId::Cooldown);
        const float damage = DamageOf(probe);
        probe.KillInstantly(false, DamageDealerType::Spawner);

        standing(name, side, reach - 0.3f, [&] {
            ASSERT_TRUE(
                RunUntil([&] { return Resolve<AudioService>().Player3D().IsAudioDataPlaying(Sound(voice)); }, 2))
                << "it cries out as it strikes";
            ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 3));
            const auto marks = std::ranges::count_if(FindActive<ParticleSystem>(), [&](const ParticleSystem* effect) {
                const Vec3 at = effect->Object().Position();
                // The null test has to come first, as ends_with cannot take a null name. For the
                // spitter the count therefore stays at 0. The height and the flat distance tell a
                // mark on the car from one on the ground or elsewhere.
                return strike && effect->Object().Name().ends_with(strike) && at.y > 0.5f &&
                       glm::distance(VectorOps::To2(at), VectorOps::To2(Car().Object().Position())) < 2;
            });
            EXPECT_EQ(marks, strike ? 1 : 0) << "a mark on the car's side";
            // The first hit has just landed, so 2.5 cooldowns more bring exactly two others, three
            // in all.
            RunFor(2.5 * cooldown);
            ASSERT_EQ(hits.size(), 3);
            for (size_t i = 0; i < hits.size(); ++i) {
                EXPECT_NEAR(hits[i].second, damage, 1e-3) << i;
                if (i > 0) EXPECT_NEAR(hits[i].first - hits[i - 1].first, cooldown, 0.05) << i;
            }
        });
        standing(name, side, reach + 0.3f, [&] {
            RunFor(1 + 2 * cooldown);
            EXPECT_THAT(hits, testing::IsEmpty()) << "from beyond its reach";
        });
        standing(name, nose, reach - 0.3f, [&] {
            // Long enough for at least one blow from a kind that does not spare the nose, so an
            // empty list means that it held back.
            RunFor(1 + 1.5 * cooldown);
            EXPECT_EQ(hits.empty(), sparesTheNose) << "at the car's nose";
        });
    }
    Car().Health().Damaged.Unsubscribe(this);
}

TEST_F(SoldierTest, OnlyElitesCarryABarAboveTheirHeadsAndItFollowsEachLife) {
    const struct {
        const char* Name;
        bool HasBar;
    } kinds[] = {{"Shambler", false}, {"Runner", false}, {"Spitter", false},
                 {"Brute", true},     {"Buggy", false},  {"GunTruck", true}};
    for (const auto& [name, hasBar] : kinds) {
        SCOPED_TRACE(name);
        // The list also holds vehicles, so the enemy is taken by its base type rather than as a
        // soldier.
        BaseEnemy& enemy = Spawn<BaseEnemy>(name, {0, 0, 25}, 2);
        RunFrames(1);
        const HealthBar* bar = enemy.Object().GetInChildren<HealthBar>();
        ASSERT_EQ(bar != nullptr, hasBar);
        if (!bar) {
            enemy.KillInstantly(false, DamageDealerType::Spawner);
            continue;
        }
        const Slider& slider = bar->Object().Require<Slider>();
        EXPECT_EQ(slider.Value(), 1);
        RunFor(0.6);
        // Finds the highest point of all the enemy's meshes. It is measured after the enemy has
        // grown, as the bar is meant to clear the full-sized body by less than 3.
        float top = 0;
        for (const MeshRenderer* mesh : enemy.Object().GetAllInChildren<MeshRenderer>())
            top = std::max(top, mesh->WorldBounds().Max.y);
        const Vec3 shown = bar->Object().Position();
        EXPECT_GT(shown.y, top);
        EXPECT_LT(shown.y, top + 3);
        EXPECT_LT(glm::distance(VectorOps::To2(shown), VectorOps::To2(enemy.Object().Position())), 0.1f);

        Health& health = enemy.GetHealth();
        // Half the health is gone at once, but the bar takes time to show it: after 0.25 seconds
        // it must still be above 0.55, and after 0.55 seconds it rests at 0.5. The quarter given
        // back then takes it to 0.75.
        health.ApplyDamage(health.MaxHealth() / 2, DamageDealerType::Player);
        RunFor(0.25);
        EXPECT_GT(slider.Value(), 0.55f) << "slides down";
        RunFor(0.3);
        EXPECT_NEAR(slider.Value(), 0.5f, 1e-3);
        health.Append(health.MaxHealth() / 4);
        RunFor(0.6);
        EXPECT_NEAR(slider.Value(), 0.75f, 1e-3);

        // Killed in mid-slide and back from the pool at once, it shows its new life whole.
        health.ApplyDamage(health.MaxHealth() / 4, DamageDealerType::Player);
        RunFor(0.1);
        enemy.KillInstantly(false, DamageDealerType::Player);
        // The same address proves that the pool returned the same object, so the slider held above
        // is the one that shows the new life.
        ASSERT_EQ(&Spawn<BaseEnemy>(name, {0, 0, 25}, 2), &enemy);
        RunFor(0.6);
        EXPECT_EQ(slider.Value(), 1);
        enemy.KillInstantly(false, DamageDealerType::Spawner);
    }
}

TEST_F(SoldierTest, SpitHurtsOnArrivalAndCanBeDodged) {
    Spawn("Spitter", {11, 0, 0});
    RunFor(0.55);
    // Nothing may hurt yet, however soon the soldier has spat: the damage belongs to the arrival.
    // The car then drives off, and two seconds are ample for a spit to land where it stood.
    EXPECT_EQ(CarDamage(), 0);
    Do("stick 0 1");
    RunFor(2);
    EXPECT_EQ(CarDamage(), 0);
}

TEST_F(SoldierTest, SpitStrikesACarThatRunsIntoItsPath) {
    const Vec3 side = Car().Object().Right();
    Enemy& spitter = Spawn("Spitter", side * 10.5f);
    // Keeps it at 10.5, so that the distance to the car changes only when the test moves the car.
    spitter.SetMovementSpeedMultiplier(0);
    const ParticleSystem& spray = spitter.Object().Find("Muzzle")->Require<ParticleSystem>();
    RunFrames(1);
    EXPECT_FALSE(spray.IsPlaying()) << "before it spits";
    ASSERT_TRUE(RunUntil([] { return FindActive<BaseProjectile>().size() == 1; }));
    // It leaves the mouth, seen, as the mouth sprays.
    const SceneObject& spit = FindActive<BaseProjectile>().front()->Object();
    EXPECT_LT(glm::distance(spit.Position(), spray.Object().Position()), 0.5f);
    EXPECT_NE(spit.GetInChildren<ModelInstance>(), nullptr);
    EXPECT_TRUE(spray.IsPlaying());
    RunFor(0.2);
    // Well clear of the point that the spit was aimed at.
    Car().Object().SetPosition(Car().Object().Position() + side * 4.f);
    // The car has jumped from 10.5 to 6.5 units from the spitter, onto the way of the spit. The
    // spit must strike it there instead of flying on to its old aim.
    RunFor(0.3);
    EXPECT_NEAR(CarDamage(), DamageOf(spitter), 1e-3);
}

TEST_F(SoldierTest, ACarThatRunsIntoABruteSpoilsOneBlow) {
    const Enemy& brute = Spawn("Brute", Car().Object().Right() * 2.f);
    const float cooldown = ValueOf(brute, PropertyGroupId::JustAGun, PropertyId::Cooldown);
    // The spoiled blow still costs its cooldown. With a cooldown of 2 seconds, nothing may have
    // hurt by 1.5 seconds, and by 3.5 seconds exactly one blow has landed.
    RunFor(0.5 + cooldown / 2);
    EXPECT_EQ(CarDamage(), 0);
    RunFor(cooldown);
    EXPECT_NEAR(CarDamage(), DamageOf(brute), 1e-3);
}

TEST_F(SoldierTest, HitsDuringAStunDoNotProlongIt) {
    const Enemy& soldier = SpawnRunning();
    Scratch(soldier);
    // The stun lasts at least until 0.45 seconds after the first hit, as the second check shows.
    // Had the hit at 0.3 started it anew, it would run until 0.75 or later, and the soldier could
    // not cover 0.5 in the last window.
    EXPECT_LT(Travel(soldier, 0.3), 0.2);
    Scratch(soldier);
    EXPECT_LT(Travel(soldier, 0.15), 0.01);
    EXPECT_GT(Travel(soldier, 0.3), 0.5);
}

TEST_F(SoldierTest, APauseFreezesItAndOneDuringTheScaleInLeavesOneChase) {
    const Enemy& soldier = Spawn("Shambler", {20, 0, 0});
    // A tenth of a second falls in the middle of the growth, so the pause has to hold the size as
    // well as the place.
    RunFor(0.1);
    Pause().Pause();
    const Vec3 size = soldier.Object().LocalScale();
    EXPECT_LT(size.x, 0.9f) << "it rises out of the ground";
    EXPECT_EQ(Travel(soldier, 2), 0);
    EXPECT_EQ(soldier.Object().LocalScale(), size);
    Pause().Continue();
    EXPECT_GT(Travel(soldier, 1), 1);

    // A second chase would walk on through the stun and through the next pause.
    Scratch(soldier);
    EXPECT_LT(Travel(soldier, 0.4), 0.2);
    // Lets the stun run out first, so that the pause stops a soldier that is running and not one
    // that stands anyway.
    RunFor(0.5);
    Pause().Pause();
    EXPECT_EQ(Travel(soldier, 1), 0);
}

TEST_F(SoldierTest, ItRunsFacingTheCarAndItsLegsMoveOnlyOutsideAPause) {
    const Enemy& soldier = SpawnRunning();
    const ClipPlayer& legs = soldier.Object().Require<ClipPlayer>();
    const Vec3 toCar = Car().Object().Position() - soldier.Object().Position();
    // The height is dropped from the direction, so only the turn about the vertical axis counts.
    EXPECT_LT(Angle(soldier.Object().Forward(), VectorOps::WithY(toCar, 0)), 5);
    EXPECT_TRUE(legs.IsPlaying());

    // Also when the pause comes in a stun, which sets no clip of its own.
    Scratch(soldier);
    Pause().Pause();
    EXPECT_FALSE(legs.IsPlaying());
    Pause().Continue();
    EXPECT_TRUE(legs.IsPlaying());

    // And when it comes in the very frame that its run is set again.
    soldier.Object().Require<AnimatorController>().ChangeAnimation("Run");
    Pause().Pause();
    // A few frames pass in the pause, since a clip that was just set could otherwise still start
    // at the next step.
    RunFrames(3);
    EXPECT_FALSE(legs.IsPlaying()) << "a clip set just before the pause";
    Pause().Continue();
    EXPECT_TRUE(legs.IsPlaying());
}

TEST_F(SoldierTest, AnAnimationWithoutAClipLeavesItsLegsStillAtTheNextStep) {
    const Enemy& soldier = SpawnRunning();
    const ClipPlayer& legs = soldier.Object().Require<ClipPlayer>();
    // The change is only noted here and takes effect at the next step, so the old clip plays on
    // until then.
    soldier.Object().Require<AnimatorController>().ChangeAnimation("Idle");
    EXPECT_TRUE(legs.IsPlaying()) << "before the step";
    RunFrames(3);
    EXPECT_FALSE(legs.IsPlaying());
}

TEST_F(SoldierTest, ABlowThatPausesTheGameIsNotRepeatedOnResuming) {
    // Only the first blow pauses the game, as the subscription ends itself. Later blows must land
    // without stopping time again.
    Car().Health().Damaged.SubscribeOnce(this, [this] { Pause().Pause(); });
    const Enemy& soldier = Spawn("Shambler", Car().Object().Right() * 2.f);
    // The blow lands early in these five seconds and the rest passes in the pause. After resuming,
    // half a second must bring no new blow, and the 1.5 seconds after that bring the second one.
    RunFor(5);
    Pause().Continue();
    RunFor(0.5);
    EXPECT_NEAR(CarDamage(), DamageOf(soldier), 1e-3);
    RunFor(1.5);
    EXPECT_NEAR(CarDamage(), 2 * DamageOf(soldier), 1e-3);
}

TEST_F(SoldierTest, APushThrowsItBackForASecond) {
    Enemy& soldier = SpawnRunning();
    const float before = DistanceToCar(soldier);
    // The soldier came from +x, so this push points straight away from the car.
    soldier.Push({800, 0, 0});
    RunFor(1);
    const float thrown = DistanceToCar(soldier);
    EXPECT_GT(thrown, before + 5);
    RunFor(1);
    EXPECT_LT(DistanceToCar(soldier), thrown - 2);
}

TEST_F(SoldierTest, ANewLifeKeepsNothingOfTheLast) {
    Enemy& soldier = SpawnRunning();
    soldier.SetMovementSpeedMultiplier(0.5f);
    EXPECT_THAT(Travel(soldier, 1), FloatNear(SpeedOf(soldier) / 2, 0.25f));
    // Killed while it flashes from a hit.
    Scratch(soldier);
    RunFrames(2);
    // Takes the strongest flash of all the meshes, so zero means that no part of the body still
    // glows.
    const auto flash = [&] {
        float strongest = 0;
        for (const MeshRenderer* mesh : soldier.Object().GetAllInChildren<MeshRenderer>())
            strongest = std::max(strongest, mesh->Flash().A);
        return strongest;
    };
    // Without a flash at this point, the zeros checked in the next life would prove nothing.
    ASSERT_GT(flash(), 0);
    Pause().Pause();
    // Dying in a pause gives the flash no running time to fade by itself, so whatever is left has
    // to be cleared for the next life.
    soldier.KillInstantly(false, DamageDealerType::BossFightStart);
    Pause().Continue();

    ASSERT_EQ(&Spawn("Shambler", {20, 0, 0}), &soldier);
    // A leftover flash might show up only some frames after the return, so each of the first ten
    // is checked.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(flash(), 0) << frame;
        RunFrames(1);
    }
    // Lets the new life grow before its speed is measured. The halved multiplier must be gone, so
    // the full speed is expected.
    RunFor(0.5);
    EXPECT_THAT(Travel(soldier, 1), FloatNear(SpeedOf(soldier), 0.25f));
    EXPECT_EQ(soldier.GetHealth().CurrentHealth(), soldier.GetHealth().MaxHealth());

    // Nor of its level: it comes back as tough as its new one makes it.
    const float firstMaximum = soldier.GetHealth().MaxHealth();
    soldier.KillInstantly(false, DamageDealerType::Spawner);
    ASSERT_EQ(&Spawn("Shambler", {20, 0, 0}, 8), &soldier);
    EXPECT_GT(soldier.GetHealth().MaxHealth(), 2 * firstMaximum);
    EXPECT_EQ(soldier.GetHealth().CurrentHealth(), soldier.GetHealth().MaxHealth());
}

TEST_F(SoldierTest, EachDeathIsReportedOnceAndDropsUnlessToldNotTo) {
    for (const bool drops : {true, false}) {
        Enemy& soldier = Spawn("Shambler", {20, 0, 0}, 0, "Money");
        std::vector<DamageDealerType> killers;
        soldier.Died.Subscribe(this, [&](const DieArgs& death) { killers.push_back(death.KilledBy); });
        const size_t before = Race().IOSpawner().SpawnedCount();
        const auto splashes = [&] {
            return std::ranges::count_if(FindActive<ParticleSystem>(), [&](const ParticleSystem* effect) {
                return effect->Object().Name().ends_with("Death") &&
                       glm::distance(effect->Object().Position(), soldier.Object().Position()) < 0.5f;
            });
        };
        // A splash from the first round may still play near the same place, so the new one is
        // counted against this number.
        const auto splashesBefore = splashes();
        // The second kill hits an enemy that is already dead and must change nothing: one report,
        // one splash and at most one drop.
        for (int i = 0; i < 2; ++i) soldier.KillInstantly(drops, DamageDealerType::InteractiveObjectBomb);
        EXPECT_EQ(splashes(), splashesBefore + 1);

        EXPECT_THAT(killers, testing::ElementsAre(DamageDealerType::InteractiveObjectBomb));
        // The flag adds 1 when drops are wanted and 0 when they are not.
        EXPECT_EQ(Race().IOSpawner().SpawnedCount(), before + drops);
        // The soldier goes back to the pool and can be spawned again, while the list that the
        // handler fills ends with this round.
        soldier.Died.Unsubscribe(this);
    }
}

TEST_F(SoldierTest, RunsUpAndDownASlopeAtItsSpeedAndOnItsFeet) {
    // A slope of 2 in 12 rising to +z, with a plateau at its top.
    constexpr float Height = 2;
    constexpr float Length = 12;
    const Vec3 foot = Car().Object().Position() + Vec3(0, 0, 20);
    const auto ground = [](const Vec3& position) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Ground");
        object.SetLayer(Layers::Environment);
        object.SetPosition(position);
        return object;
    };
    // The ramp's centre lies half its length past the foot, so it covers 0 to 12 along z.
    ground(foot + Vec3(0, 0, Length / 2))
        .Add<RampCollider>({.Size = {6, Height, Length}, .Centre = {0, Height / 2, 0}});
    // The plateau is 20 long with its centre at 22, so it begins at 12, where the ramp ends, and
    // at the same height of 2. A gap or a step there would lift soldiers off the ground.
    ground(foot + Vec3(0, 0, Length + 10)).Add<BoxCollider>({.Size = {20, Height, 20}, .Centre = {0, Height / 2, 0}});
    // Takes a share of the slope: 0.15 is 1.8 along and 0.3 up.
    const auto onSlope = [&](float along) { return foot + Vec3(0, Height * along, Length * along); };

    const struct {
        const char* Way;
        Vec3 Car, Soldier;
    } cases[] = {{"up to a car on the plateau", foot + Vec3(0, Height, Length + 2), onSlope(0.15f)},
                 {"down to a car at the foot", foot - Vec3(0, 0, 2), onSlope(0.85f)}};
    for (const auto& [way, car, start] : cases) {
        SCOPED_TRACE(way);
        Car().Object().SetPositionAndRotation(car, NoRotation);
        RunFor(0.5);
        // Spawn takes a place relative to the car, so the car's position is subtracted from the
        // point on the slope.
        Enemy& soldier = Spawn("Shambler", start - Car().Object().Position());
        RunFor(0.7);
        int timesOffTheGround = 0;
        auto& grounded = soldier.Object().Get<SimpleCharController>()->GroundedChanged;
        // Counts each time it loses the ground. Listening starts after the 0.7 seconds of growth,
        // so that settling at the spawn point is not counted.
        grounded.Subscribe(this, [&](bool isGrounded) { timesOffTheGround += !isGrounded; });
        EXPECT_THAT(Travel(soldier, 1.5) / 1.5f, FloatNear(SpeedOf(soldier), 0.1f * SpeedOf(soldier)));
        EXPECT_EQ(timesOffTheGround, 0);
        grounded.Unsubscribe(this);
        soldier.KillInstantly(false, DamageDealerType::Spawner);
    }
}

TEST_F(SoldierTest, ACrowdNeitherSinksTheCarNorPushesItThroughTheBorder) {
    Car().Health().AppendBlocks(100'000);
    Do("stick 1 0");
    // Fifteen seconds of driving toward +x bring the car up against the border before the crowd
    // comes.
    RunFor(15);
    Do("stick 0 0");
    const Vec3 atBorder = Car().Object().Position();
    std::vector<const Enemy*> crowd;
    // Twelve rows of ten stand behind the car, on the side away from the border, each led by a
    // Brute. For example, number 37 is a Runner at -8 along x and 2 along z.
    for (int i = 0; i < 120; ++i) crowd.push_back(&Spawn(i % 10 ? "Runner" : "Brute", {-5 - i / 10, 0, i % 10 - 5}));
    RunFor(8);

    // The crowd presses toward the border, which may give way by less than 1.5. The heights show
    // that nobody was squeezed into the ground.
    EXPECT_LT(Car().Object().Position().x, atBorder.x + 1.5);
    EXPECT_NEAR(Car().Object().Position().y, 0, 0.2);
    for (const Enemy* soldier : crowd) EXPECT_GT(soldier->Object().Position().y, -0.2);
}

}  // namespace
}  // namespace app
