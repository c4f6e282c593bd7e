/*
 * Plays single guns against a few placed targets and checks when shots leave, whom they strike and
 * what becomes of their effects. Most tests arm a gun, override its numbers with Tune, place
 * targets with Watch and let game time run, then read the recorded hits or the pooled instances in
 * use. Tune comes after Arm, because Arm makes the scene anew. Some tests call Disarm and set up a
 * projectile by hand instead, so that they control its target and its arrival callback.
 */
#include "GunTest.h"

#include "content/guns/GunLooks.h"
#include "engine/feedback/FollowTarget.h"
#include "gameplay/player/view/CarAppearance.h"
#include "gameplay/player/view/GunReloadBar.h"
#include "gameplay/projectiles/BaseProjectile.h"
#include "gameplay/projectiles/HomingProjectile.h"

namespace app {
namespace {

using Id = PropertyGroupId;

TEST_F(GunTest, AVolleyGoesToTheBestTargetOfEachMoment) {
    Arm(Id::JustAGun);
    Tune(Id::JustAGun, PropertyId::MaxAmount, 3);
    Tune(Id::JustAGun, PropertyId::Delay, 0.5f);
    Tune(Id::JustAGun, PropertyId::Cooldown, 3);
    Health& outOfReach = Watch({-20, 0, 0});
    Health& near = Watch({5, 0, 0});
    // It has a single hit point and the higher priority, so it draws the first shot and is out of
    // the way for the other two.
    Health& important = Watch({0, 0, 9}, 1, 5);

    // Long enough for one volley of three but not for a second: one hit on the important target
    // and two on the near one make three.
    RunFor(5.5);

    EXPECT_EQ(HitsOn(important), 1);
    EXPECT_EQ(HitsOn(near), 2);
    EXPECT_EQ(HitsOn(outOfReach), 0);
    const Vec3 aim = Car().Object().GetInChildren<CarAppearance>()->GetWeaponView().ProjectileStart().Forward();
    // After the switch the muzzle has to point mostly along +x, towards the near target: 0.8 is
    // the cosine of about 37 degrees.
    EXPECT_GT(aim.x, 0.8f);
}

// The expected gap is the cooldown of 2 plus the pause of 3. A shot left over from the volley
// would land about half a second after the pause, at 3.5, and a cooldown that ran on through the
// pause would be over by its end.
TEST_F(GunTest, APauseDropsTheRestOfTheVolleyAndDoesNotCountForTheCooldown) {
    Arm(Id::JustAGun);
    Tune(Id::JustAGun, PropertyId::Delay, 0.5f);
    Tune(Id::JustAGun, PropertyId::Cooldown, 2);
    Watch({0, 0, 6});
    ASSERT_TRUE(RunUntil([this] { return !Hits.empty(); }));

    Pause().Pause();
    RunFor(3);
    Pause().Continue();
    ASSERT_TRUE(RunUntil([this] { return Hits.size() == 2; }));

    EXPECT_NEAR(Hits[1].Time - Hits[0].Time, 2 + 3, 0.1);
}

TEST_F(GunTest, EachVolleyEmptiesTheReloadBarWhichFillsOverTheCooldown) {
    Arm(Id::JustAGun);
    Tune(Id::JustAGun, PropertyId::MaxAmount, 2);
    Tune(Id::JustAGun, PropertyId::Delay, 0.3f);
    Tune(Id::JustAGun, PropertyId::Cooldown, 2);
    const Slider& bar = Car().Object().GetInChildren<GunReloadBar>()->Object().Require<Slider>();
    RunFor(3);
    // With nothing to shoot at, the bar has filled and stays full, so the drop measured below
    // comes from the volley.
    ASSERT_EQ(bar.Value(), bar.MaxValue());
    Watch({0, 0, 6});
    ASSERT_TRUE(RunUntil([this] { return Hits.size() == 2; }));
    RunFor(0.4);
    EXPECT_LT(bar.Value(), 0.2f * bar.MaxValue()) << "once the volley is out";
    RunFor(1);
    // One more second is half of the cooldown of 2, so a bar that was nearly empty has to stand
    // between 0.35 and 0.65 of its length.
    EXPECT_NEAR(bar.Value(), 0.5f * bar.MaxValue(), 0.15f * bar.MaxValue());
}

TEST_F(GunTest, FiresAlikeAfterARevivalAndAtAnyFrameRate) {
    Arm(Id::JustAGun);
    Watch({0, 0, 8});
    const float usual = DamagePerSecond(20);
    EXPECT_GT(usual, 0);

    Car().Health().Kill(DamageDealerType::Enemy);
    // Shots already in the air get a second to land, so that they don't count against the dead
    // car.
    RunFor(1);
    EXPECT_EQ(DamagePerSecond(3), 0);
    Car().Revive();

    // The rate measured before the death is the yardstick for every frame rate. The tenth of slack
    // leaves room for a shot more or less at the ends of the 20 seconds.
    for (const int fps : {60, 30, 120}) {
        Fps = fps;
        EXPECT_NEAR(DamagePerSecond(20), usual, usual * 0.1f) << fps;
    }
}

TEST_F(GunTest, TheShotgunFansItsPelletsAroundTheTarget) {
    // The step is the angle of 60 divided by the count, and half the count, rounded down, goes to
    // each side of the middle pellet. Five gives steps of 12 and two a side, four gives steps of
    // 15 and again two a side, hence five pellets, and one gives the middle pellet alone.
    const std::pair<float, std::vector<float>> cases[] = {
        {5, {-24, -12, 0, 12, 24}}, {4, {-30, -15, 0, 15, 30}}, {1, {0}}};
    for (const auto& [count, expected] : cases) {
        Arm(Id::Shotgun);
        Tune(Id::Shotgun, PropertyId::ParallelTargetsAmount, count);
        Tune(Id::Shotgun, PropertyId::ProjectileAngle, 60);
        Watch({10, 0, -0.3f});
        ASSERT_TRUE(RunUntil([this] { return !InUse("projectiles/Pellet").empty(); }));
        RunFrames(3);

        std::vector<float> angles;
        for (const SceneObject* pellet : InUse("projectiles/Pellet"))
            angles.push_back(SignedAngle(Axis::Right, ProjectOnPlane(pellet->Forward(), Axis::Up), Axis::Up));
        // The pool's children come in no promised order of angle, while Pointwise compares place
        // by place.
        std::ranges::sort(angles);
        EXPECT_THAT(angles, testing::Pointwise(testing::FloatNear(1.5f), expected));
    }
}

TEST_F(GunTest, AFlameBurnsEveryoneInItAndFollowsItsTarget) {
    Arm(Id::Flamethrower);
    Tune(Id::Flamethrower, PropertyId::MaxAmount, 1);
    // A flame of 1 second with a tick every 0.25 burns four times, which is where the counts below
    // come from.
    Tune(Id::Flamethrower, PropertyId::WholeDuration, 1);
    Tune(Id::Flamethrower, PropertyId::ProjectilePersistentDamageFrequency, 0.25f);
    Tune(Id::Flamethrower, PropertyId::Cooldown, 3);
    Health& target = Watch({0, 0, 4});
    Health& behindIt = Watch({0, 0, 7});
    Health& aside = Watch({-6, 0, 0});
    RunFor(4.5);
    EXPECT_EQ(HitsOn(target), 4);
    EXPECT_EQ(HitsOn(behindIt), 4);
    EXPECT_EQ(HitsOn(aside), 0);

    // The fifth hit is the first tick of the second flame, and the target is moved right after it.
    // The one behind shared that tick and stays at 4 + 1 = 5, while the three ticks left fall on
    // the one aside, now in line with the target.
    ASSERT_TRUE(RunUntil([&] { return HitsOn(target) == 5; }));
    target.Object().SetPosition({-4, 0, 0});
    RunFor(1.5);
    EXPECT_EQ(HitsOn(behindIt), 5);
    EXPECT_EQ(HitsOn(aside), 3);
}

TEST_F(GunTest, AFlameThatGoesOutStopsItsJetWhichFadesAndGoesBack) {
    Arm(Id::Flamethrower);
    Tune(Id::Flamethrower, PropertyId::MaxAmount, 1);
    Tune(Id::Flamethrower, PropertyId::WholeDuration, 1);
    Tune(Id::Flamethrower, PropertyId::Cooldown, 10);
    Watch({0, 0, 4});
    ASSERT_TRUE(RunUntil([this] { return !InUse("guns/FlameJet").empty(); }));
    // The flame lasts 1 second, so after 1.5 it is back in the pool while its jet may still be
    // fading. The cooldown of 10 keeps a second flame from lighting a new jet before the last
    // check.
    RunFor(1.5);
    ASSERT_THAT(InUse("projectiles/Flame"), testing::IsEmpty());
    RunFor(2);
    EXPECT_THAT(InUse("guns/FlameJet"), testing::IsEmpty()) << "a jet left burning where its flame went out";
}

TEST_F(GunTest, AFlamePassesOverWhoeverLeftTheWorldInTheMiddleOfItsTickAndBurnsOn) {
    Arm(Id::Flamethrower);
    Tune(Id::Flamethrower, PropertyId::MaxAmount, 1);
    Tune(Id::Flamethrower, PropertyId::WholeDuration, 2);
    Tune(Id::Flamethrower, PropertyId::ProjectilePersistentDamageFrequency, 0.25f);
    Tune(Id::Flamethrower, PropertyId::Cooldown, 10);
    std::vector<Ref<Health>> inFlame;
    // Refs are kept instead of plain references, because one of these targets is destroyed while
    // the test still holds it.
    for (const float z : {4.f, 5.5f, 7.f}) inFlame.emplace_back(Watch({0, 0, z}));
    ASSERT_TRUE(RunUntil([this] { return Hits.size() == 3; }));

    // The first one burnt in the next tick takes the other two out of the world before their turn comes: one is
    // switched off as if pooled, the other is gone altogether.
    Ref<Health> burnt;
    Ref<Health> switchedOff;
    for (const Ref<Health>& target : inFlame) {
        // The target is captured by copy, since the loop's own name for it is gone when the hit
        // comes. The rest is captured by reference and lives until the end of the test.
        target->Damaged.Subscribe(this, [&, target](float) {
            // Only the first hit after this point clears the others away; the later ticks on the
            // same target pass through here.
            if (burnt) return;
            burnt = target;
            std::vector<Ref<Health>> others;
            for (const Ref<Health>& other : inFlame) {
                if (other != target) others.push_back(other);
            }
            switchedOff = others[0];
            switchedOff->Object().SetActive(false);
            others[1]->Object().Destroy();
        });
    }
    // The first tick, which burnt all three, is dropped. The next 0.9 seconds hold the ticks at
    // 0.25, 0.5 and 0.75, so three hits on the one that remains.
    Hits.clear();
    RunFor(0.9);

    EXPECT_EQ(HitsOn(*burnt), 3) << "the flame burns on";
    EXPECT_EQ(HitsOn(*switchedOff), 0);
    EXPECT_EQ(Hits.size(), 3u);
}

TEST_F(GunTest, AnEvolutionSwapsTheTurretAndLetsTheOldFlameBurnOut) {
    Arm(Id::Flamethrower);
    // The needs are met before the flame is lit, so that the evolution can be taken in the middle
    // of the burning.
    for (const auto& need : GroupOf(Id::FlamethrowerEvolution).Config().ActivationDependencies)
        Fulfil(Car().CurrentEntity(), need);
    Watch({0, 0, 5});
    ASSERT_TRUE(RunUntil([this] { return !Hits.empty(); }));
    SceneObject& flame = Car().Object().GetInChildren<BaseProjectile>()->Object();

    GroupOf(Id::FlamethrowerEvolution).AppendLevel();
    RunFor(2);

    EXPECT_EQ(Car().Object().GetInChildren<BaseGunView>()->Object().Name(), "FlamethrowerEvolution");
    // The pool hands out the very flame that was burning, which shows that it went back there and
    // wasn't destroyed along with the old turret.
    EXPECT_EQ(&Resolve<ISceneObjectPool>().Get("projectiles/Flame"), &flame);
}

TEST_F(GunTest, ABottleLeadsItsTargetAndBurnsThereForItsTicks) {
    Arm(Id::MolotovCocktail);
    Tune(Id::MolotovCocktail, PropertyId::Cooldown, 6);
    Tune(Id::MolotovCocktail, PropertyId::ProjectileActivityDuration, 3);
    Tune(Id::MolotovCocktail, PropertyId::ProjectilePersistentDamageFrequency, 0.5f);
    SceneObject& walker = Watch({0, 0, 9}).Object();
    // The walker stands still until shortly before the cooldown of 6 ends and only then sets off.
    RunFor(5.8);
    ASSERT_TRUE(RunUntil([&] {
        // The condition also moves the walker, by 3 units a second whatever the length of a frame,
        // so it must be called once a frame.
        walker.SetPosition(walker.Position() + Axis::Right * (3 * Time::DeltaTime()));
        return !InUse("guns/BottleZone").empty();
    }));
    const Vec3 zone = InUse("guns/BottleZone").front()->Position();
    // The expected lead is 3 * 0.45 / 0.25 = 5.4, times 9.5 / 13, or about 3.95 units along the
    // walk.
    EXPECT_NEAR(zone.x - walker.Position().x, 3 * 0.45f / 0.25f * 9.5f / 13, 0.3f);
    // Over the ground it warns of, and as wide as the blast.
    EXPECT_NEAR(zone.y - walker.Position().y, 0.2f, 0.01f);
    EXPECT_EQ(InUse("guns/BottleZone").front()->LocalScale(),
              Vec3(GroupOf(Id::MolotovCocktail).Get<float>(PropertyId::ProjectileExplosionRadius)));

    // The walker now waits where the bottle comes down and takes every tick: 3 seconds at one per
    // 0.5 make the six hits.
    walker.SetPosition(zone);
    RunFor(4.5);
    EXPECT_EQ(Hits.size(), 6u);
    EXPECT_THAT(InUse("guns/BottleZone"), testing::IsEmpty());
    EXPECT_THAT(InUse("projectiles/Molotov"), testing::IsEmpty());
}

TEST_F(GunTest, ARocketCarriesItsExhaustAtItsNozzleAndLeavesItToFadeWhereItBlew) {
    Arm(Id::Rpg);
    Watch({0, 0, 14});
    ASSERT_TRUE(RunUntil([this] { return !InUse("projectiles/Rocket").empty(); }));
    RunFrames(3);
    const SceneObject& rocket = *InUse("projectiles/Rocket").front();
    const std::vector exhausts = InUse("guns/RocketExhaust");
    ASSERT_EQ(exhausts.size(), 1u);
    EXPECT_LT(glm::distance(exhausts[0]->Position(), rocket.Find("Nozzle")->Position()), 0.01f);
    // The puff at the launch and the blast are as wide as the blast reaches.
    const Vec3 width(2 * GroupOf(Id::Rpg).Get<float>(PropertyId::ProjectileExplosionRadius));
    ASSERT_EQ(InUse("guns/RocketLaunch").size(), 1u);
    EXPECT_EQ(InUse("guns/RocketLaunch")[0]->LocalScale(), width);
    // It climbs in an arc and faces the way it flies.
    const Vec3 from = rocket.Position();
    RunFrames(2);
    const Vec3 heading = rocket.Position() - from;
    EXPECT_GT(heading.y, 0);
    // The sine of the climb has to exceed 0.05, about 3 degrees, so a nearly level flight fails
    // although its height grows.
    EXPECT_GT(Normalized(heading).y, 0.05f);
    EXPECT_LT(glm::distance(Normalized(heading), rocket.Forward()), 0.02f);
    ASSERT_TRUE(RunUntil([this] { return !Hits.empty(); }));
    ASSERT_EQ(InUse("guns/RocketBlast").size(), 1u);
    EXPECT_EQ(InUse("guns/RocketBlast")[0]->LocalScale(), width);
    // Height is left out here, so only the distance over the ground from the target counts.
    EXPECT_LT(glm::length(ProjectOnPlane(InUse("guns/RocketBlast")[0]->Position() - Vec3(0, 0, 14), Axis::Up)), 1);
    RunFor(3);
    EXPECT_THAT(InUse("guns/RocketExhaust"), testing::IsEmpty());
}

TEST_F(GunTest, TheTurretTracksItsTargetRecoilsAtEachShotAndSwingsBackToTheFrontAfter) {
    Arm(Id::JustAGun);
    SceneObject& target = Watch({8, 0, 3}).Object();
    const SceneObject& view = FindActive<BaseGunView>().at(0)->Object();
    const SceneObject& turret = *view.Find("Turret");
    const SceneObject& barrel = *view.Find("Barrel");
    // Both directions are flattened onto the ground, so the pitch of the turret and the height of
    // the point don't matter.
    const auto aimedAt = [&](const Vec3& point) {
        return Angle(ProjectOnPlane(turret.Forward(), Axis::Up), ProjectOnPlane(point - view.Position(), Axis::Up));
    };
    ASSERT_TRUE(RunUntil([this] { return !Hits.empty(); }));
    EXPECT_LT(aimedAt(target.Position()), 2);
    const ParticleSystem& flash = view.Find("Flash")->Require<ParticleSystem>();
    const Vec3 ahead = flash.Object().Position() - view.Find("Muzzle")->Position();
    EXPECT_LT(Angle(ahead, turret.Forward()), 2) << "the flash is just ahead of the muzzle";
    EXPECT_LT(glm::length(ahead), 0.5f);
    // These keep the extremes over the half second below: the smallest length, and the largest
    // change of the other two axes in either direction. A barrel that never moves leaves 1 and 0.
    float squeezed = 1, bent = 0;
    bool flashed = false;
    for (int frame = 0; frame < Fps / 2; ++frame) {
        RunFrames(1);
        squeezed = std::min(squeezed, barrel.LocalScale().z);
        bent = std::max({bent, std::abs(barrel.LocalScale().x - 1), std::abs(barrel.LocalScale().y - 1)});
        flashed |= flash.IsPlaying();
    }
    EXPECT_TRUE(flashed);
    EXPECT_LT(squeezed, 0.9f) << "the barrel recoils";
    EXPECT_GT(squeezed, 0.79f);
    EXPECT_LT(bent, 1e-4f) << "only along its length";

    const Vec3 lost = target.Position();
    target.SetActive(false);
    RunFrames(2);
    // A turret that had jumped to +z would be roughly 70 degrees off the lost target, well beyond
    // this limit.
    EXPECT_LT(aimedAt(lost), 30) << "no snap back";
    RunFor(1.5);
    EXPECT_LT(aimedAt(view.Position() + Car().Object().Forward()), 1);
    EXPECT_EQ(barrel.LocalScale(), Vec3(1));
}

TEST_F(GunTest, ACancelledThrowTakesItsZoneBack) {
    Arm(Id::MolotovCocktail);
    Watch({0, 0, 9});
    // Short frames make it possible to stop between the moment the zone appears and the moment the
    // bottle leaves, which the second assertion confirms.
    Fps = 200;
    ASSERT_TRUE(RunUntil([this] { return !InUse("guns/BottleZone").empty(); }));
    ASSERT_THAT(InUse("projectiles/Molotov"), testing::IsEmpty());

    Pause().Pause();

    // No frame runs after the pause, so the zone has to go back within the call itself.
    EXPECT_THAT(InUse("guns/BottleZone"), testing::IsEmpty());
}

TEST_F(GunTest, AContactWhileBurningDoesNotLightASecondFire) {
    Disarm();
    Tune(Id::MolotovCocktail, PropertyId::ProjectilePersistentDamageFrequency, 0.5f);
    auto& bottle = Resolve<ISceneObjectPool>().Get<BaseProjectile>("projectiles/Molotov");
    guns::AddTouch(bottle.Object(), 0.5f);
    bottle.Object().SetActive(true);
    int arrivals = 0;
    bottle.Setup(
        {0, 0, 9}, [&] { ++arrivals; }, GroupOf(Id::MolotovCocktail), Car().Object(), Layers::Enemy,
        DamageDealerType::Player);
    RunFor(0.7);

    // The target appears at the landing point after the bottle has had time to arrive, so the
    // contact happens inside a fire that already burns. A second fire would show as extra hits or
    // as another arrival.
    Watch({0, 0, 9});
    RunFor(5);

    EXPECT_EQ(Hits.size(), 5u);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(GunTest, AThrownBottleTumblesHalfATurnASecondAboutEachAxisAtAnyFrameRate) {
    Disarm();
    for (const auto& [name, group] : {std::pair{"projectiles/Molotov", Id::MolotovCocktail},
                                      std::pair{"projectiles/MolotovEvolution", Id::MolotovCocktailEvolution}}) {
        for (const int fps : {60, 30, 120}) {
            SCOPED_TRACE(fmt::format("{} at {} fps", name, fps));
            Fps = fps;
            auto& bottle = Resolve<ISceneObjectPool>().Get<BaseProjectile>(name);
            bottle.Object().SetActive(true);
            bottle.Setup({0, 0, 12}, bottle.ReturnUnder(name), GroupOf(group), Car().Object(), Layers::Enemy,
                         DamageDealerType::Player);
            // Each tenth of a second of its flight, turned in its own frame.
            Quat before = bottle.Object().Rotation();
            for (int tenth = 0; tenth < 5; ++tenth) {
                RunFrames(fps / 10);
                // Taking the earlier rotation off from the left leaves the turn in the bottle's
                // own frame. Axis times angle then gives one number for each axis: 180 degrees a
                // second over a tenth is 18.
                const Quat turn = glm::inverse(before) * bottle.Object().Rotation();
                before = bottle.Object().Rotation();
                const Vec3 degrees = glm::axis(turn) * glm::degrees(glm::angle(turn));
                for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(degrees[axis], 18, 1.5f) << "tenth " << tenth;
            }
            // The bottle gets time to burn out and go back, so the next round doesn't start with
            // this one still in the air.
            RunFor(6);
        }
    }
}

TEST_F(GunTest, AFireWhirlSweepsBackToWhereItWasThrownFrom) {
    Arm(Id::MolotovCocktailEvolution);
    Tune(Id::MolotovCocktailEvolution, PropertyId::MaxAmount, 1);
    Watch({9, 0, 9});
    ASSERT_TRUE(RunUntil([this] { return !Hits.empty(); }));
    const SceneObject& whirl = *InUse("projectiles/MolotovEvolution").front();

    RunFor(1.1);

    // The target stood at (9, 0, 9), so the whirl has come back some 13 units to get here.
    EXPECT_LT(glm::distance(whirl.Position(), Vec3(0, 1, -0.8f)), 0.2f);
}

TEST_F(GunTest, AHomingShotExplodesOnceOnContactOrWhenItsTimeIsUp) {
    Disarm();
    Tune(Id::Laser, PropertyId::ProjectileActivityDuration, 2);
    Tune(Id::Laser, PropertyId::Speed, 5);
    // At a speed of 5 for 2 seconds a shot covers 10 units. The target at 6 is touched near 6 -
    // 0.7 = 5.3, while the one at 30 is out of reach and the shot ends at 10.
    for (const float distance : {6.f, 30.f}) {
        Health& target = Watch({distance, 0, 20});
        SceneObject& start = SceneObject::Create("Start");
        start.SetPosition({0, 0, 20});
        auto& shot = SceneContainer().CreateComponent<HomingProjectile>("Shot", nullptr, HomingProjectile::Settings{});
        guns::AddTouch(shot.Object(), 0.5f);
        int arrivals = 0;
        shot.Setup(target.Object(), [&] { ++arrivals; }, GroupOf(Id::Laser), start, Layers::Enemy);

        Pause().Pause();
        // The pause outlasts the shot's 2 seconds of life, so if paused time counted, the shot
        // would end at its start.
        RunFor(3);
        Pause().Continue();
        RunFor(4);

        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(HitsOn(target), distance < 10 ? 1 : 0);
        EXPECT_NEAR(shot.Object().Position().x, std::min(distance - 0.7f, 10.f), 0.4f);
        target.Object().Destroy();
        // The callback refers to a counter of this round, so the shot is destroyed before the
        // round ends.
        shot.Object().Destroy();
    }
}

TEST_F(GunTest, TheCageHurtsOnlyAtItsEdgeHoweverManyStandInside) {
    Arm(Id::LaserEvolution);
    WatchCrowd(1.2f, 6.5f);
    Health& atEdge = Watch({8, 0, 0});

    ASSERT_TRUE(RunUntil([this] { return !Hits.empty(); }));

    // The run stops at the first frame with a hit. A cage that hurt its inside would have added
    // hits from the crowd, which stands between 3 and 6.5 from the middle.
    EXPECT_EQ(Hits.size(), 1u);
    EXPECT_EQ(HitsOn(atEdge), 1);
}

TEST_F(GunTest, ADroneGoesRoundItsRingAndGivesItsVoiceBack) {
    const AudioPlayer3D& sound = Resolve<AudioService>().Player3D();
    // Counted as all agents less the free ones, first before the drone is there, so that sounds
    // already playing don't matter.
    const auto busyAgents = [&] { return sound.AgentsAmount() - sound.FreeAgentsAmount(); };
    const int busyBefore = busyAgents();
    Disarm();
    Tune(Id::DroneA, PropertyId::ParallelTargetsAmount, 4);
    Tune(Id::DroneA, PropertyId::CastRadius, 7);
    Tune(Id::DroneA, PropertyId::Cooldown, 5);
    Tune(Id::DroneA, PropertyId::Delay, 0.2f);
    GroupOf(Id::DroneA).AppendLevel();
    // At its place beside the car at once, since the first shot may come before it has followed.
    const SceneObject& drone = *InUse("drones/DroneA").front();
    EXPECT_LT(glm::distance(drone.Position(), Car().Object().Position() + drone.Require<FollowTarget>().Offset()),
              0.01f);
    const Vec3 centre = ProjectOnPlane(drone.Position(), Axis::Up);
    // The targets stand at the tuned radius of 7, listed in the order in which the drone is to
    // strike them; the comparison below checks that order as well as the number.
    std::vector<Ref<Health>> ring;
    for (const Vec3& side : {Axis::Right, Axis::Forward, -Axis::Right, -Axis::Forward})
        ring.emplace_back(Watch(centre + side * 7.f));

    RunFor(2);
    EXPECT_TRUE(std::ranges::equal(Hits, ring, {}, &Hit::Target));

    // A voice taken again at each resume without being given back would add up over five rounds
    // and show in the final count.
    for (int i = 0; i < 5; ++i) {
        Pause().Pause();
        Pause().Continue();
    }
    GroupOf(Id::DroneA).Deactivate();
    RunFor(3);
    EXPECT_EQ(busyAgents(), busyBefore);
    EXPECT_THAT(InUse("drones/DroneA"), testing::IsEmpty());
}

}  // namespace
}  // namespace app
