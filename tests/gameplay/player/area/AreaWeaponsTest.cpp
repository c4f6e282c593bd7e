/*
 * Arms the car's area weapons in a running race and measures what they do to soldiers that stand
 * still. Arm switches a weapon on through its property group, AddDummy places a target whose hits
 * feed the shared Damage and Hits, and Circle drives the car round and turns Damage into a rate.
 * Tests zero the counters before the stretch they measure. The parameterised suites put the same
 * demands on a whole set of weapons, and the single tests after them look at the shape, sound,
 * timing and recovery of one weapon.
 */
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneGraph.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/effects/LightningArc.h"
#include "gameplay/player/area/BombBehaviour.h"
#include "gameplay/player/area/CarFireTrailAbility.h"
#include "gameplay/player/area/ChainsView.h"
#include "gameplay/player/area/FireTrail.h"
#include "gameplay/player/area/ForceField.h"
#include "gameplay/player/area/GuardianView.h"
#include "gameplay/player/detection/SphereObjectsDetector.h"
#include "support/EnemyTest.h"

namespace app {
namespace {

using Id = PropertyGroupId;

/// The real race, with soldiers that stand where they are put and never fall.
class AreaWeaponsTest : public EnemyTest {
protected:
    void Arm(Id id) const {
        // The dependencies are met first, since an evolution cannot be levelled while one of them
        // is open.
        for (const ActivationDependency& need : GroupOf(id).Config().ActivationDependencies)
            Fulfil(Car().CurrentEntity(), need);
        // A failed assertion leaves this helper alone; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(GroupOf(id).TrySetLevel(1));
    }

    // The offset is counted from the car, so a caller with a world position has to subtract the
    // car's position first.
    Enemy& AddDummy(const Vec3& offset) {
        Enemy& enemy = Spawn("Shambler", offset, 30);
        enemy.SetMovementSpeedMultiplier(0);
        Health& health = enemy.GetHealth();
        health.Damaged.Subscribe(this, [this, &health](float damage) {
            // Giving the damage back at once keeps hits from adding up to a death, so a dummy can
            // be struck for minutes while Damage and Hits go on counting.
            health.Append(damage);
            Damage += damage;
            ++Hits;
        });
        return enemy;
    }

    /// The car drives through them, so that every level meets the same crowd.
    void AddCrowd() {
        Car().Health().AppendBlocks(1'000'000);
        // This makes 11 by 11 dummies. They are centred on x = 4 and not on the car, because
        // Circle starts forward and bends to the right.
        for (float x = -6; x <= 14; x += 2) {
            for (float z = -10; z <= 10; z += 2) {
                const SceneObject& dummy = AddDummy({x, 0, z}).Object();
                Physics::IgnoreCollision(dummy.Require<Collider>(), Car().Object().Require<Collider>());
            }
        }
    }

    /// Circles for that long and gives the damage per second.
    float Circle(int seconds) {
        // Starting from zero leaves out whatever was dealt before this call.
        Damage = 0;
        for (int step = 0; step < seconds * 10; ++step) {
            // Twenty steps of 0.1 seconds make a full turn, so a lap takes 2 seconds and
            // Circle(20) drives ten. The stick stays where the last step left it.
            const float angle = 2 * Pi * step / 20;
            Steer({std::sin(angle), std::cos(angle)});
            RunFor(0.1);
        }
        return Damage / seconds;
    }

    float DistanceFromCar(const Vec3& point) const {
        // Height is dropped, so a jump or a target's own height does not count as distance.
        return glm::length(ProjectOnPlane(point - Car().Object().Position(), Axis::Up));
    }

    /// The switched-on instances of a pooled effect or object.
    template <class T>
    static std::vector<T*> FindByName(std::string_view name) {
        std::vector found = FindActive<T>();
        std::erase_if(found, [name](const T* component) { return component->Object().Name() != name; });
        return found;
    }

    float Damage = 0;
    int Hits = 0;
};

struct Family {
    Id Weapon;
    // Empty for a weapon without an evolution; the level test then stops early and the pause test
    // takes the weapon itself a second time.
    std::optional<Id> Evolution;
};

class AreaFamilyTest : public AreaWeaponsTest, public testing::WithParamInterface<Family> {};

TEST_P(AreaFamilyTest, EveryLevelHitsHarderAndTheEarnedEvolutionReplacesIt) {
    AddCrowd();
    PropertyGroup& weapon = GroupOf(GetParam().Weapon);
    // With no weapon armed the crowd must lose nothing, which shows that later damage comes from
    // the weapon under test. This zero is also what the first level has to beat.
    float damage = Circle(2);
    ASSERT_EQ(damage, 0);
    while (weapon.CanUpgrade()) {
        EXPECT_THAT(weapon.GetDescription(), testing::ContainsRegex("[0-9]%"));
        // The level is raised during a pause, so the weapon has to take up its new values when the
        // game goes on.
        Pause().Pause();
        weapon.AppendLevel();
        Pause().Continue();
        // Circle runs before the exchange, so before receives the previous level's rate and damage
        // the new one. With rates of 10 and then 14, before is 10 and damage 14.
        const float before = std::exchange(damage, Circle(20));
        EXPECT_GT(damage, before) << "level " << weapon.Level();
    }
    EXPECT_EQ(weapon.Level(), 5);
    if (!GetParam().Evolution) return;

    PropertyGroup& evolution = GroupOf(*GetParam().Evolution);
    for (const ActivationDependency& need : evolution.Config().ActivationDependencies) {
        // Checked ahead of each fulfilment, so a single open dependency must be enough to hold the
        // evolution back.
        EXPECT_FALSE(evolution.CanUpgrade());
        Fulfil(Car().CurrentEntity(), need);
    }
    ASSERT_TRUE(evolution.TrySetLevel(1));
    // Here damage still holds the rate of level 5: if that was 50, the evolution has to deal more
    // than 70.
    EXPECT_GT(Circle(20), damage * 1.4f);

    evolution.Deactivate();
    // The result is dropped on purpose: these 4 seconds let effects that are already under way run
    // out. Harm in the 8 seconds after them would come from the old weapon, still running beside
    // its evolution.
    Circle(4);
    EXPECT_EQ(Circle(8), 0) << "the replaced weapon still works";
}

TEST_P(AreaFamilyTest, AloneItKillsAndThePassivesActOnIt) {
    const Id id = GetParam().Weapon;
    Car().Health().AppendBlocks(1'000'000);
    int kills = 0;
    for (int i = 0; i < 20; ++i) {
        // Spawned directly and not through AddDummy, because these soldiers must be able to die.
        Enemy& soldier = Spawn("Shambler", {-4.f + i, 0, 3});
        soldier.SetMovementSpeedMultiplier(0);
        soldier.Died.SubscribeOnce(this, [&kills] { ++kills; });
    }
    Arm(id);
    Circle(20);
    EXPECT_GE(kills, 3);

    // Gives the factor by which one more level of a passive changes a value of the weapon, such as
    // 5 / 4 = 1.25. The old value is read before the level is added. A weapon without the value
    // reads as 0 and gives an empty result, which also avoids a division by zero.
    const auto factor = [&](Id passive, PropertyId value) {
        const float before = GroupOf(id).Get(value, 0.f);
        GroupOf(passive).AppendLevel();
        return before > 0 ? std::optional(GroupOf(id).Get<float>(value) / before) : std::nullopt;
    };
    // An empty optional compares as less than 1, so this line also demands that the weapon has a
    // damage value. The lines below use value_or to let a weapon pass that lacks the property.
    EXPECT_GT(factor(Id::ReinforcedBullets, PropertyId::Damage), 1);
    EXPECT_GT(factor(Id::Microchip, PropertyId::CastRadius).value_or(2), 1);
    EXPECT_GT(factor(Id::CyberWatch, PropertyId::WholeDuration).value_or(2), 1);
    EXPECT_LT(factor(Id::EnergyBattery, PropertyId::Cooldown).value_or(0), 1);
}

TEST_P(AreaFamilyTest, NothingIsHurtDuringAPause) {
    AddCrowd();
    const Vec3 start = Car().Object().Position();
    // The evolution is armed on top of its weapon, so the second round covers the change from one
    // to the other.
    for (const Id id : {GetParam().Weapon, GetParam().Evolution.value_or(GetParam().Weapon)}) {
        Arm(id);
        for (int pause = 0; pause < 4; ++pause) {
            // Circling may end off the starting point, so the car is put back among the crowd
            // before it is measured again.
            Car().Object().SetPosition(start);
            // With four seconds the first pause falls into a fire trail's last half second.
            EXPECT_GT(Circle(4), 0) << EnumName(id);
            // Waits 0, 9, 18 and 27 frames, so that the four pauses meet the weapon at different
            // points of its cycle.
            RunFrames(pause * 9);
            Pause().Pause();
            // Zeroed after the pause has begun, so that hits from the frames before it are not
            // blamed on the pause.
            Damage = 0;
            RunFor(1.5);
            EXPECT_EQ(Damage, 0) << EnumName(id);
            Pause().Continue();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Area, AreaFamilyTest,
                         testing::Values(Family{Id::ElectricCoil, Id::ElectricCoilEvolution},
                                         Family{Id::ForceField, Id::ForceFieldEvolution},
                                         Family{Id::Guardian, Id::GuardianEvolution}, Family{Id::Chains},
                                         Family{Id::FireTrail, Id::FireTrailEvolution},
                                         Family{Id::Bombs, Id::BombsEvolution}),
                         [](const auto& family) { return EnumName(family.param.Weapon); });

class PulseReachTest : public AreaWeaponsTest, public testing::WithParamInterface<Id> {};

TEST_P(PulseReachTest, APulseStrikesWithinItsRadiusAndNothingBeyond) {
    Arm(GetParam());
    const float radius = GroupOf(GetParam()).Get<float>(PropertyId::CastRadius);
    // The car has one detector, and its guns look much further than any ring.
    std::array<Ref<Collider>, 1> nearest;
    // This wide search comes first, so the shared detector has already looked three times as far
    // as the ring when the pulse uses it. The wider range must not leak into the strike.
    Car().Object().Require<SphereObjectsDetector>().GetAllInRadius(3 * radius, nearest);
    Enemy& dummy = AddDummy({3 * radius, 0, 0});
    const float cooldown = GroupOf(GetParam()).Get<float>(PropertyId::Cooldown);
    const ParticleSystem& flash = Car().Object().Find(EnumName(GetParam()))->Find("Pulse")->Require<ParticleSystem>();
    // With a radius of 4 the dummy stands at 5.5 and then at 3.5. The outside case goes first,
    // while no flash has been set off yet.
    for (const auto& [offset, hurts] : {std::pair{1.5f, false}, {-0.5f, true}}) {
        dummy.Object().SetPosition(Car().Object().Position() + Vec3(radius + offset, 0, 0));
        Hits = 0;
        // Waits for the flash and not for a hit, so one run tests both. Two and a half cooldowns
        // leave room for more than one pulse; outside the ring the whole time passes without a
        // flash.
        const bool flashed = RunUntil([&flash] { return flash.IsPlaying(); }, cooldown * 2.5);
        EXPECT_EQ(Hits > 0, hurts) << offset << " m from the ring";
        EXPECT_EQ(flashed, hurts) << "the strike is seen";
    }
}

INSTANTIATE_TEST_SUITE_P(Area, PulseReachTest,
                         testing::Values(Id::ElectricCoil, Id::ElectricCoilEvolution, Id::ForceField,
                                         Id::ForceFieldEvolution),
                         [](const auto& id) { return EnumName(id.param); });

TEST_F(AreaWeaponsTest, TheCoilHitsOnlyItsNumberOfTargetsOncePerCooldown) {
    for (const float x : {-4.f, -2.f, 0.f, 2.f, 4.f}) AddDummy({x, 0, 5});
    Arm(Id::ElectricCoil);
    const int targets = GroupOf(Id::ElectricCoil).Get<int>(PropertyId::ParallelTargetsAmount);
    // The first strike comes without a wait and the others after one and two cooldowns, which
    // makes three. With 2 targets a strike, that is 6 hits.
    RunFor(GroupOf(Id::ElectricCoil).Get<float>(PropertyId::Cooldown) * 2.5);
    EXPECT_EQ(Hits, 3 * targets);
}

TEST_F(AreaWeaponsTest, APulseSparesWhoeverAnEarlierStrikeOfItTookOutOfTheWorld) {
    const Enemy& first = AddDummy({0, 0, 3});
    Enemy& second = AddDummy({0, 0, 5});
    // As a blast on a kill would send the second back to the pool.
    first.GetHealth().Damaged.Subscribe(this, [&second](float) { second.Object().SetActive(false); });
    Arm(Id::ElectricCoil);
    // With a single target per pulse the second dummy would be spared anyway and the test would
    // prove nothing.
    ASSERT_GE(GroupOf(Id::ElectricCoil).Get<int>(PropertyId::ParallelTargetsAmount), 2);
    ASSERT_TRUE(RunUntil([this] { return Hits > 0; }));
    EXPECT_EQ(Hits, 1);
}

TEST_F(AreaWeaponsTest, TheCoilsBoltLeapsFromTheCoilToItsTargetAndThinsAwayInAMoment) {
    const Enemy& dummy = AddDummy({3, 0, 0});
    Arm(Id::ElectricCoil);
    ASSERT_TRUE(RunUntil([this] { return Hits > 0; }));
    RunFrames(1);
    const auto bolts = [] {
        std::vector<const LineRenderer*> shown;
        for (const LightningArc* arc : FindActive<LightningArc>()) {
            const auto& line = arc->Object().Require<LineRenderer>();
            // An arc can be active while its line is switched off, so the line decides whether a
            // bolt is seen.
            if (line.IsEnabled()) shown.push_back(&line);
        }
        return shown;
    };
    ASSERT_EQ(bolts().size(), 1u);
    // Refers to the renderer itself and not to the temporary vector, so it stays usable after this
    // statement.
    const LineRenderer& bolt = *bolts()[0];
    EXPECT_LT(glm::distance(bolt.Points().front(), Car().Object().Find("ElectricCoil")->Position()), 0.01f);
    // The bolt ends 1.2 above the dummy's origin, not at its feet.
    EXPECT_LT(glm::distance(bolt.Points().back(), dummy.Object().Position() + Axis::Up * 1.2f), 0.01f);
    // Copied now, because the renderer's own width shrinks while the bolt fades: it is thinner but
    // still there after 0.15 seconds, and gone after 0.35.
    const float width = bolt.Look().StartWidth;
    RunFor(0.15);
    EXPECT_LT(bolt.Look().StartWidth, width);
    EXPECT_GT(bolt.Look().StartWidth, 0);
    RunFor(0.2);
    EXPECT_THAT(bolts(), testing::IsEmpty());
}

TEST_F(AreaWeaponsTest, AFieldHumsWhileTheCarHasItAndGuardiansWhileTheyCircle) {
    const AudioPlayer3D& voices = Resolve<AudioService>().Player3D();
    const auto hums = [&voices](const char* sound) { return voices.IsAudioDataPlaying(Sound(sound)); };
    Arm(Id::ForceField);
    RunFor(0.5);
    EXPECT_TRUE(hums("weapons/force-field-loop"));
    GroupOf(Id::ForceField).Deactivate();
    RunFor(0.5);
    EXPECT_FALSE(hums("weapons/force-field-loop"));

    Arm(Id::Guardian);
    const float duration = GroupOf(Id::Guardian).Get<float>(PropertyId::WholeDuration);
    RunFor(duration / 2);
    EXPECT_TRUE(hums("weapons/guardian-loop"));
    // Half a second past the end of the phase falls into the rest, when no guardian circles. With
    // a phase of 4 seconds the two checks come at 2 and 4.5.
    RunFor(duration / 2 + 0.5);
    EXPECT_FALSE(hums("weapons/guardian-loop"));
}

TEST_F(AreaWeaponsTest, TheFieldIsDrawnAsWideAsItReachesAtEveryLevel) {
    Arm(Id::ForceField);
    const SceneObject& field = FindActive<ForceField>().at(0)->Object();
    PropertyGroup& group = GroupOf(Id::ForceField);
    // Two levels of the field with a passive between them, so the drawing has to follow both ways
    // in which the radius can grow.
    for (const Id raise : {Id::ForceField, Id::Microchip, Id::ForceField}) {
        GroupOf(raise).AppendLevel();
        RunFrames(1);
        // The scale is a diameter, so a radius of 3 must give 6 on all axes.
        EXPECT_EQ(field.LocalScale(), Vec3(2 * group.Get<float>(PropertyId::CastRadius))) << EnumName(raise);
    }
}

TEST_F(AreaWeaponsTest, ASoldierStaysSlowAfterLeavingTheField) {
    Enemy& slowed = AddDummy({4, 0, 0});
    Arm(Id::ForceFieldEvolution);
    ASSERT_TRUE(RunUntil([this] { return Hits > 0; }));
    // Switched off before the soldier is moved, so the slowness seen later is what the earlier hit
    // left behind.
    GroupOf(Id::ForceFieldEvolution).Deactivate();
    slowed.Object().SetPosition(Car().Object().Position() + Vec3(15, 0, 0));
    const Enemy& other = Spawn("Shambler", {-15, 0, 0}, 30);
    RunFor(1);
    const float slowedStart = DistanceToCar(slowed), otherStart = DistanceToCar(other);
    RunFor(0.5);
    // Compares the ground both cover in the same half second, such as 0.6 against 1.5 for 0.4.
    // AddDummy had set the multiplier to 0, so the soldier walks at all because the field's hit
    // replaced it.
    EXPECT_NEAR((slowedStart - DistanceToCar(slowed)) / (otherStart - DistanceToCar(other)), 0.4f, 0.06f);
}

TEST_F(AreaWeaponsTest, GuardiansOpenIntoAnEvenRingAndRestAfterTheirPhase) {
    PropertyGroup& group = GroupOf(Id::Guardian);
    group.TrySetLevel(2);
    const float duration = group.Get<float>(PropertyId::WholeDuration);
    const float radius = group.Get<float>(PropertyId::CastRadius);
    Pause().Pause();
    // Setting the level alone brings out no guardian while the game is paused.
    EXPECT_THAT(FindActive<GuardianView>(), testing::IsEmpty());
    Pause().Continue();

    RunFor(duration / 2);
    const std::vector guardians = FindActive<GuardianView>();
    ASSERT_EQ(guardians.size(), 3);
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 position = guardians[i]->Object().Position();
        EXPECT_NEAR(DistanceFromCar(position), radius, 0.05f);
        // Three points spaced evenly on a circle lie radius times the root of 3 apart, about 6.93
        // for a radius of 4. All pairs are equally far apart, so the order in which the guardians
        // are found does not matter.
        EXPECT_NEAR(glm::distance(position, guardians[(i + 1) % 3]->Object().Position()), radius * std::sqrt(3.f),
                    0.1f);
    }
    RunFor(duration / 2 + 0.1);
    EXPECT_THAT(FindActive<GuardianView>(), testing::IsEmpty());
    // The rest has already lasted 0.1 seconds, so after a full cooldown the next phase is 0.1
    // seconds old.
    RunFor(group.Get<float>(PropertyId::Cooldown));
    EXPECT_EQ(FindActive<GuardianView>().size(), 3);
}

/// The farthest that a blade has stood from its ring's height at the end of a physics step, where it meets what it
/// cuts.
Task WatchBladesStep(float& farthest) {
    // The loop has no end of its own and writes through the reference, so the caller's variable
    // must live as long as physics steps still run this task.
    while (true) {
        co_await NextPhysicsStep();
        for (const GuardianView* blade : FindActive<GuardianView>()) {
            // Height is taken relative to the parent, so a car that drives over uneven ground does
            // not count as a blade leaving its ring.
            const SceneObject& object = blade->Object();
            farthest = std::max(farthest, std::abs(object.Position().y - object.Parent()->Position().y));
        }
    }
}

TEST_F(AreaWeaponsTest, ABladeKeepsToItsRingAtEveryPhysicsStepOfItsPhase) {
    Arm(Id::Guardian);
    Steer({0, 1});
    float farthest = 0;
    Car().Run(WatchBladesStep(farthest));
    ASSERT_TRUE(RunUntil([] { return !FindActive<GuardianView>().empty(); }));
    RunFor(GroupOf(Id::Guardian).Get<float>(PropertyId::WholeDuration) - 0.2);
    // Without blades the watcher would leave farthest at 0 and the test would pass for nothing,
    // hence the checks at both ends. The run stops 0.2 seconds short of the phase's end for the
    // same reason.
    ASSERT_FALSE(FindActive<GuardianView>().empty());
    EXPECT_LT(farthest, 0.01f);
}

TEST_F(AreaWeaponsTest, GuardiansStopShots) {
    Spawn("Spitter", {0, 0, 9}, 0).SetMovementSpeedMultiplier(0);
    RunFor(20);
    const float unguarded = CarDamage();
    ASSERT_GT(unguarded, 0);
    // Healing to full lets the second reading start afresh. If the unguarded car lost 50, the
    // guarded one must lose less than 35 in the same time.
    Car().Health().AppendNormalized(1);
    Arm(Id::GuardianEvolution);
    RunFor(20);
    EXPECT_LT(CarDamage(), unguarded * 0.7f);
}

TEST_F(AreaWeaponsTest, GuardiansCutAgainAfterADeathDuringAPause) {
    Arm(Id::Guardian);
    RunFrames(2);
    Pause().Pause();
    // The car dies while the guardians' phase is suspended, so the weapon meets both the
    // resumption and the revival with its phase cut short.
    Car().Health().Kill(DamageDealerType::None);
    Pause().Continue();
    Car().Revive();
    // The dummy stands on the ring itself, where a circling blade is bound to pass.
    AddDummy(Axis::Right * GroupOf(Id::Guardian).Get<float>(PropertyId::CastRadius));
    EXPECT_TRUE(RunUntil([this] { return Hits > 0; }));
}

TEST_F(AreaWeaponsTest, TheBallKeepsUpThroughAJumpAndATeleportAndIsHarmlessBehindAWreck) {
    Arm(Id::Chains);
    RunFrames(2);
    // The ball is the last child of the chain's object.
    const SceneObject& ball = *FindActive<ChainsView>().at(0)->Object().Children().back();
    for (const Vec3& leap : {Vec3(0, 12, 0), Vec3(-20, 0, 0)}) {
        Car().Object().SetPosition(Car().Object().Position() + leap);
        // After each leap the chain has 4 seconds of driving to bring the ball back near the car
        // and down to its usual height.
        Circle(4);
        EXPECT_LT(DistanceFromCar(ball.Position()), 7.5f);
        EXPECT_NEAR(ball.Position().y, 1.15f, 0.5f);
    }

    Do("stick 0 0");
    RunFor(3);
    AddDummy(ProjectOnPlane(ball.Position() - Car().Object().Position(), Axis::Up));
    // A hit first proves that the ball rests on the dummy and does harm, so the silence after the
    // car's death means something.
    ASSERT_TRUE(RunUntil([this] { return Hits > 0; }));
    Car().Health().Kill(DamageDealerType::None);
    Hits = 0;
    RunFor(1);
    EXPECT_EQ(Hits, 0);
}

TEST_F(AreaWeaponsTest, ABallThatSankWhileTheCarFlewRestsOnTheGroundAsTheCarLands) {
    Arm(Id::Chains);
    RunFrames(2);
    SceneObject& ball = *FindActive<ChainsView>().at(0)->Object().Children().back();
    Car().Object().SetPosition(Car().Object().Position() + Vec3(0, 1, 0));
    // The car may still count as grounded just after it is lifted. Without this wait the next one
    // could end at once, with the ball not yet sunk.
    ASSERT_TRUE(RunUntil([this] { return !Car().Movement()->IsGrounded(); }));
    // Sunk into the ground while the car is in the air.
    ASSERT_TRUE(RunUntil([&] {
        // Returns before the ball is moved, so on landing its height is the game's own doing and
        // not the -0.5 set here.
        if (Car().Movement()->IsGrounded()) return true;
        ball.SetPosition(VectorOps::WithY(ball.Position(), -0.5f));
        return false;
    }));
    EXPECT_NEAR(ball.Position().y, 1.15f, 0.05f) << "on the ground, not in it";
}

TEST_F(AreaWeaponsTest, ABallFasterThanItsThresholdHurtsNothing) {
    AddDummy({0, 0, 6});
    // A bare chain of one ball without gravity or a car, so the speed given below is the speed at
    // which it meets the dummy. Body and collider are made first because ChainsView takes both.
    const Template source = Template::Define("tests/Ball", [](SceneObject& root) {
        SceneObject& ball = root.AddChild("Ball", {0, 1, 3});
        ball.SetLayer(Layers::Chain);
        auto& body = ball.Add<Rigidbody>({.UsesGravity = false});
        auto& collider = ball.Add<SphereCollider>({.Radius = 1});
        collider.SetTrigger(true);
        root.Add<ChainsView>({.ChainBall = collider, .BallBody = body, .BallForceThreshold = 6});
    });
    // Both pass the dummy over the same stretch: 3 m before it to 3 m past it.
    for (const auto& [speed, hurts] : {std::pair{5.f, true}, std::pair{7.f, false}}) {
        SceneObject& chain = SceneContainer().Instantiate(source);
        chain.Require<ChainsView>().SetSpecs(1);
        chain.Children().back()->Require<Rigidbody>().SetVelocity(Axis::Forward * speed);
        Hits = 0;
        // Both balls travel 6 m, in 1.2 seconds at speed 5 and in about 0.86 at speed 7, on either
        // side of the threshold of 6.
        RunFor(6 / speed);
        EXPECT_EQ(Hits > 0, hurts) << speed;
        // Removed before the next round, or the slow ball could still add hits to the fast one's
        // count.
        chain.Destroy();
    }
}

TEST_F(AreaWeaponsTest, AFireTrailBurnsBetweenAndOnItsTwoTracksAndNotBesideThem) {
    Car().Health().AppendBlocks(1'000'000);
    Arm(Id::FireTrail);
    Steer({0, 1});
    RunFor(1.5);
    Steer({});
    RunFor(0.3);
    // Laid behind the car, on the left track and a little beyond the right one, each side alike.
    const float z = Car().Object().Position().z - 4;
    std::map<float, int> burns;
    // Inside and outside are tested on both sides, so the edge of the fire must lie between 0.9
    // and 1.6 to the left and to the right.
    for (const float x : {-0.9f, 1.6f, 0.9f, -1.6f}) {
        Health& health = AddDummy(Vec3(x, 0, z) - Car().Object().Position()).GetHealth();
        health.Damaged.Subscribe(this, [&burns, x](float) { ++burns[x]; });
    }
    RunFor(1);
    EXPECT_GT(burns[-0.9f], 0);
    EXPECT_GT(burns[0.9f], 0);
    // Looking up a place that never burned adds it with a count of 0, so a missing entry passes as
    // unburnt.
    EXPECT_EQ(burns[1.6f], 0);
    EXPECT_EQ(burns[-1.6f], 0);
}

TEST_F(AreaWeaponsTest, AFireTrailBurnsOutAndGivesItsVoiceBack) {
    const AudioPlayer3D& voices = Resolve<AudioService>().Player3D();
    // Taken before the weapon is armed, as the number of voices that must be free again at the
    // end.
    const int free = voices.FreeAgentsAmount();
    Arm(Id::FireTrail);
    // Embers at the axle show that the car has the weapon, also between two trails.
    const ParticleSystem& embers = FindActive<CarFireTrailAbility>().at(0)->Object().Require<ParticleSystem>();
    RunFrames(2);
    EXPECT_TRUE(voices.IsAudioDataPlaying(Sound("weapons/ignite")));
    EXPECT_TRUE(voices.IsAudioDataPlaying(Sound("weapons/fire-loop")));
    // One second of burning cut by five short pauses. Each of them stops and resumes the trail,
    // and none may cost it its sound or its embers.
    for (int pause = 0; pause < 5; ++pause) {
        RunFor(0.2);
        Pause().Pause();
        Pause().Continue();
    }
    EXPECT_TRUE(embers.IsPlaying());
    RunFor(GroupOf(Id::FireTrail).Get<float>(PropertyId::WholeDuration));
    EXPECT_TRUE(embers.IsPlaying());
    GroupOf(Id::FireTrail).Deactivate();
    // No frame runs in between, so the embers must stop within Deactivate itself, whereas the
    // trails get 3 seconds to burn out.
    EXPECT_FALSE(embers.IsPlaying());
    RunFor(3);
    EXPECT_THAT(FindActive<FireTrail>(), testing::IsEmpty());
    EXPECT_EQ(voices.FreeAgentsAmount(), free);
}

TEST_F(AreaWeaponsTest, BombsLieOnTheRingUpToTheirNumberAndLostOnesAreLaidAnew) {
    Arm(Id::Bombs);
    // The first round moves nothing and shows that the full number is laid. The second carries the
    // bombs 50 m off and expects the full number back on the ring, so those out of reach must have
    // been replaced.
    for (const float leap : {0.f, 50.f}) {
        // It is the bombs that are carried off, since the proving ground is small.
        for (BombBehaviour* bomb : FindActive<BombBehaviour>())
            bomb->Object().SetPosition(bomb->Object().Position() + Axis::Right * leap);
        RunFor(8);
        const std::vector bombs = FindActive<BombBehaviour>();
        ASSERT_EQ(bombs.size(), GroupOf(Id::Bombs).Get<int>(PropertyId::MaxAmount));
        for (const BombBehaviour* bomb : bombs) {
            EXPECT_NEAR(DistanceFromCar(bomb->Object().Position()),
                        GroupOf(Id::Bombs).Get<float>(PropertyId::CastRadius), 0.01f);
            EXPECT_NEAR(bomb->Object().Position().y, 0, 0.01f);
        }
    }
}

TEST_F(AreaWeaponsTest, AVortexBombPullsBeforeItBlowsAndWaitsOutAPause) {
    const SceneObject& dummy = AddDummy({9, 0, 0}).Object();
    Arm(Id::BombsEvolution);
    RunFor(0.6);
    Pause().Pause();
    // A few frames pass before the position is noted, so movement still settling as the pause
    // begins is not taken for a pull.
    RunFrames(3);
    const Vec3 held = dummy.Position();
    RunFor(2);
    EXPECT_LT(glm::distance(dummy.Position(), held), 0.01f);
    EXPECT_EQ(Hits, 0);
    Pause().Continue();
    RunFor(0.6);
    // After 1.2 seconds of running time the dummy has been drawn 3 m inwards, from 9 to 6, without
    // a hit. The 2 seconds of pause count for nothing, and the blast follows within the next 0.3.
    EXPECT_NEAR(DistanceFromCar(dummy.Position()), 6, 0.2f);
    EXPECT_EQ(Hits, 0);
    RunFor(0.3);
    EXPECT_EQ(Hits, 1);
    // The blast is drawn as wide as it reaches.
    const std::vector blasts = FindByName<ParticleSystem>("VortexBlast");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->Object().LocalScale(),
              Vec3(2 * GroupOf(Id::BombsEvolution).Get<float>(PropertyId::ProjectileExplosionRadius)));
}

}  // namespace
}  // namespace app
