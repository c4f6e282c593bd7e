/*
 * Stages one boss attack at a time against a car and compares the outcome with the numbers in that
 * attack's property group. Face starts the plan, keeps a single attack, records the car's damage
 * in Blows and returns once the attack is under way; the tests then advance time and watch the
 * scene frame by frame. CanBeInterrupt is the clock for all of this: false while an attack runs,
 * true once it is over. Agent, Blows and Begun are shared by the helpers, so Value needs Agent set
 * first, and tests that go through several bosses call Relaunch between passes. Tests that need a
 * quiet boss or another starting position build the plan by hand.
 */
#include <map>
#include <set>

#include "content/world/Props.h"
#include "engine/models/ModelInstance.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneGraph.h"
#include "foundation/math/VectorOps.h"
#include "foundation/view/BlendShapeController.h"
#include "gameplay/enemies/boss/lasers/LaserView.h"
#include "gameplay/enemies/boss/legs/LegRaycast.h"
#include "gameplay/enemies/boss/legs/LegTarget.h"
#include "gameplay/player/movement/PBMovementCore.h"
#include "gameplay/projectiles/CommonProjectile.h"
#include "gameplay/projectiles/HomingProjectile.h"
#include "gameplay/run/pickups/InteractiveObject.h"
#include "gameplay/run/props/DestructibleObject.h"
#include "gameplay/run/props/DestructibleObjectPart.h"
#include "kit/audio/AudioService.h"
#include "kit/audio/Player3DAgent.h"
#include "support/BossTest.h"

namespace app {
namespace {

using enum PropertyGroupId;

/// A parked car in the way of one attack, and every blow that reaches it.
class BossBlowsTest : public BossTest {
protected:
    // Both positions are copied as the damage arrives, so a test can later measure how far the car
    // was thrown or the boss hopped, after both have moved on.
    struct Blow {
        double At;
        float Damage;
        Vec3 Car;
        Vec3 Boss;
    };

    /// The car stands that far south of the boss, which has only this attack and has just begun it.
    AttackBehaviour& Face(const char* boss, PropertyGroupId group, float distance) {
        return Face(boss, group, Vec3(0, 0, -distance));
    }

    // The order matters: the other attacks go before the car enters, and the damage handler is in
    // place before the first blow can fall. Blows is not emptied here, so a test that calls this
    // again has to clear it if it counts blows.
    AttackBehaviour& Face(const char* boss, PropertyGroupId group, const Vec3& offset) {
        StartPlan({{boss, 0}});
        AttackBehaviour& attack = KeepOnly(group);
        Agent = &Boss();
        // The handler looks Agent up when the blow lands, not when it subscribes, so Agent must
        // point at the present boss by then.
        Car().Health().Damaged.Subscribe(this, [this](float damage) {
            Blows.push_back({Time::Now(), damage, Car().Object().Position(), Agent->Object().Position()});
        });
        EnterArena(offset);
        // An EXPECT, because an ASSERT can't be used in a function that returns a value. If the
        // attack fails to begin, the test carries on and its later checks run against an idle
        // boss.
        EXPECT_TRUE(RunUntil([&] { return !attack.CanBeInterrupt(); }, 0.2));
        Begun = Time::Now();
        return attack;
    }

    // Call it only once the attack has begun; an idle attack can already be interrupted, and the
    // wait would end at once. A timeout fails the test, but the ASSERT leaves just this helper, so
    // the caller's next lines still run.
    void SitThrough(const AttackBehaviour& attack) {
        ASSERT_TRUE(RunUntil([&] { return attack.CanBeInterrupt(); }, 20));
    }

    // A snapshot from the first frame the zone was seen. Values are copied because the zone itself
    // may have moved or gone by the time the attack ends.
    struct Warning {
        Vec3 At;
        float Radius;
        /// Where the car was then, and its velocity.
        Vec3 Car, Velocity;
    };

    /// Every warning of a volley, as it shows, until the attack ends.
    std::vector<Warning> WarningsUntilTheEnd(const AttackBehaviour& attack) {
        std::vector<Warning> seen;
        // Holds the zones of the previous frame, not of the whole attack. A zone that disappears
        // and later shows again is therefore recorded as a new warning.
        std::vector<const SceneObject*> shown;
        RunUntil(
            [&] {
                std::vector<const SceneObject*> now;
                for (const GroundDecal* decal : FindActive<GroundDecal>()) {
                    const SceneObject& zone = decal->Object();
                    // Decals under the boss, such as its reach rings and dash lane, and those
                    // under pickups are not shell warnings.
                    if (zone.GetInParent<UAIAgentBoss>() || zone.GetInParent<InteractiveObjectBase>()) continue;
                    now.push_back(&zone);
                    if (std::ranges::find(shown, &zone) == shown.end())
                        seen.push_back({zone.Position(), zone.LocalScale().x, Car().Object().Position(),
                                        Car().Movement()->CurrentVelocity()});
                }
                shown = std::move(now);
                return attack.CanBeInterrupt();
            },
            20);
        // A timeout is not reported here: the list then holds what was seen in 20 seconds, and the
        // callers check its size.
        return seen;
    }

    // Reads from the present boss's entity, so expectations follow the configured numbers instead
    // of repeating them. Agent must be set.
    float Value(PropertyGroupId group, PropertyId id) const {
        return Agent->GetEntity().GetPropertyGroup(group).Get<float>(id);
    }

    /// Shells and homing missiles alike.
    static std::vector<const SceneObject*> ShotsInFlight() {
        std::vector<const SceneObject*> found;
        for (const CommonProjectile* shell : FindActive<CommonProjectile>()) found.push_back(&shell->Object());
        for (const HomingProjectile* missile : FindActive<HomingProjectile>()) found.push_back(&missile->Object());
        return found;
    }

    // Null until Face or the test itself sets it; each new plan needs it set again.
    UAIAgentBoss* Agent = nullptr;
    // Grows for as long as the car takes damage, across repeated calls of Face too.
    std::vector<Blow> Blows;
    double Begun = 0;
};

TEST_F(BossBlowsTest, TheLaserBurnsOncePerBeatFromTheMomentItFires) {
    const AttackBehaviour& laser = Face("Brainer", Laser, 12);
    const LineRenderer& beam = Agent->Object().Require<LineRenderer>();
    // While it fires, its burning track follows the end of the beam, which lies on the car.
    RunUntil([this] { return !Blows.empty(); }, 3);
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        // The last point of the line is the far end of the beam. Heights are flattened for the
        // car, whose origin need not be level with the point that is hit, but the track has to
        // match in all three axes.
        const Vec3 end = beam.Points().back();
        EXPECT_LT(glm::distance(VectorOps::WithY(end, 0), VectorOps::WithY(Car().Object().Position(), 0)), 2);
        const auto tracks = Agent->Object().GetAllInChildren<ParticleSystem>();
        EXPECT_TRUE(std::ranges::any_of(tracks, [&](const ParticleSystem* track) {
            return track->IsPlaying() && glm::distance(track->Object().Position(), end) < 0.01f;
        }));
    }
    SitThrough(laser);
    const float beat = Value(Laser, PropertyId::Delay);
    const float charge = Value(Laser, PropertyId::PrepareDuration);
    // Duration includes the charge, so the burning time is what remains. With a Duration of 4, a
    // charge of 1 and a beat of 0.5, for example, 3 / 0.5 gives 6 blows, and one more or less is
    // accepted for the blow at either edge.
    const float firing = Value(Laser, PropertyId::Duration) - charge;

    // Stops here if nothing struck, since front() on an empty vector is undefined.
    ASSERT_FALSE(Blows.empty());
    EXPECT_NEAR(Blows.front().At - Begun, charge, 0.1);
    EXPECT_NEAR(static_cast<float>(Blows.size()), firing / beat, 1);
    for (size_t i = 1; i < Blows.size(); ++i) {
        EXPECT_NEAR(Blows[i].At - Blows[i - 1].At, beat, 0.03) << "blow " << i;
        EXPECT_EQ(Blows[i].Damage, Value(Laser, PropertyId::Damage));
    }
}

TEST_F(BossBlowsTest, TheLaserSwingsAfterACarThatDrivesOff) {
    const AttackBehaviour& laser = Face("Brainer", Laser, 12);
    const LineRenderer& beam = Agent->Object().Require<LineRenderer>();
    RunFrames(1);
    ASSERT_TRUE(beam.IsEnabled());
    // Has to be read while the laser is still charging, as the reference value for the width once
    // it burns.
    const float aimingWidth = beam.StartWidth();
    ASSERT_TRUE(RunUntil([this] { return !Blows.empty(); }, 3));
    // It swells as it starts to burn.
    EXPECT_GT(beam.StartWidth(), 2 * aimingWidth);
    const Vec3 firstEnd = beam.Points().back();
    const size_t blowsParked = Blows.size();
    // Slow enough that the trailing beam still catches it.
    Steer({0.3f, 0});
    RunFor(2.5);
    const Vec3 end = beam.Points().back();
    const Vec3 car = Car().Object().Position();
    // The three bounds together describe a beam that follows but lags: the car has gone more than
    // 5, the beam's end more than 3, and the gap between them is over 1.3. A beam locked to the
    // car would fail the last one.
    EXPECT_GT(car.x - firstEnd.x, 5);
    EXPECT_GT(end.x - firstEnd.x, 3);
    EXPECT_GT(car.x - end.x, 1.3f);
    SitThrough(laser);
    // And it keeps burning the car on its way.
    EXPECT_GT(Blows.size(), blowsParked + 5);
    // Uses the car's position at the moment of the last blow, which shows that it was struck while
    // under way and not just where it had been parked.
    EXPECT_GT(Blows.back().Car.x - firstEnd.x, 4);
    // Then the beam and its fire are gone.
    EXPECT_FALSE(beam.IsEnabled());
    for (const ParticleSystem* fire : Agent->Object().GetAllInChildren<ParticleSystem>())
        EXPECT_FALSE(fire->IsPlaying()) << fire->Object().Name();
}

TEST_F(BossBlowsTest, TheSpinningLaserWarnsWhileItChargesOnly) {
    const AttackBehaviour& spin = Face("Goliath", SpinningLaser, 10);
    const SceneObject& ring = *Ref(Agent->Object().Find("Reach"));
    // The name is part of the test because the boss carries other decals as well, such as the ring
    // that marks its reach.
    const auto warned = [this] {
        return std::ranges::any_of(Agent->Object().GetAllInChildren<GroundDecal>(), [](const GroundDecal* decal) {
            return decal->Object().IsActive() && decal->Object().Name() == "Warning";
        });
    };
    ASSERT_TRUE(RunUntil(warned, 1));
    // The ring coming on is taken as the end of the charge. Two more frames are allowed for the
    // warning to go before the watch begins.
    ASSERT_TRUE(RunUntil([&] { return ring.IsActive(); }, 5));
    RunFrames(2);
    bool warnedWhileSpinning = false;
    // The comma runs the check in each frame and then hands RunUntil its stop condition. Gathering
    // with |= catches a warning that shows for a single frame.
    RunUntil([&] { return warnedWhileSpinning |= warned(), spin.CanBeInterrupt(); }, 20);
    EXPECT_FALSE(warnedWhileSpinning);
}

TEST_F(BossBlowsTest, ASpinningBeamLaidOnTheCarInAPauseBurnsItOnlyOnceThePauseEnds) {
    Face("Goliath", SpinningLaser, 10);
    ASSERT_TRUE(RunUntil([this] { return !Blows.empty(); }, 10));
    // Long past its beat, and before the next beam comes round.
    RunFor(1);
    // Counted after the quiet second, so the one blow expected at the end can't be a late one from
    // the earlier pass of a beam.
    const size_t before = Blows.size();
    Pause().Pause();
    const SceneObject& beam = Ref(FindActive<LaserView>().at(0))->Object();
    // Picks a point 8 units along the beam, measured on the ground. The car keeps its own height,
    // so it is moved sideways into the beam and not lifted.
    const Vec3 onBeam = beam.Position() + 8.f * Normalized(VectorOps::WithY(beam.Forward(), 0));
    Car().Object().SetPosition(VectorOps::WithY(onBeam, Car().Object().Position().y));
    RunFor(1);
    // Frames go on running during the pause, yet the beam lying on the car must not count as a
    // touch.
    EXPECT_EQ(Blows.size(), before);
    Pause().Continue();
    RunFor(0.1);
    EXPECT_EQ(Blows.size(), before + 1);
}

TEST_F(BossBlowsTest, AJumpLeavesACraterWhereItLandsForAWhile) {
    // A blend shape outside any boss is taken as the crater, as a boss may have such controllers
    // on its own body. The return type is written out because an object pointer and nullptr would
    // deduce different types.
    const auto crater = []() -> const SceneObject* {
        for (const BlendShapeController* shape : FindActive<BlendShapeController>()) {
            if (!shape->Object().GetInParent<UAIAgentBoss>()) return &shape->Object();
        }
        return nullptr;
    };
    Face("Frank", JumpAttack, 14);
    EXPECT_FALSE(crater());
    ASSERT_TRUE(RunUntil([&] { return crater() != nullptr; }, 5));
    // Measured on the ground in the very frame the crater appears, before the boss can move off
    // from its landing place.
    const Vec3 way = crater()->Position() - Agent->Object().Position();
    EXPECT_LT(glm::length(VectorOps::WithY(way, 0)), 1.5f);
    EXPECT_TRUE(RunUntil([&] { return crater() == nullptr; }, 20));
}

TEST_F(BossBlowsTest, ADashAfterOneThatStruckTheCarRunsItsWholeLaneAgain) {
    AttackBehaviour& dash = Face("Butcher", Dash, 15);
    SitThrough(dash);
    ASSERT_FALSE(Blows.empty());
    const Vec3 boss = Agent->Object().Position();
    // Puts the car 14 units off on the side towards the centre, which leaves the boss room to run.
    // With the centre at z = 0 and the boss at z = -9, the car goes to z = 5.
    Car().Object().SetPosition(boss + Vec3(0, 0, boss.z < Centre.z ? 14 : -14));
    ASSERT_TRUE(RunUntil([&] { return !dash.CanBeInterrupt(); }, 10));
    const Vec3 start = Agent->Object().Position();
    // Keeps the greatest distance and not the last one, because a boss that strikes hops back and
    // would end nearer to its start than it got.
    float furthest = 0;
    RunUntil(
        [&] {
            return furthest = std::max(furthest, glm::distance(Agent->Object().Position(), start)),
                   dash.CanBeInterrupt();
        },
        20);
    EXPECT_GT(furthest, 10);
}

TEST_F(BossBlowsTest, AMeleeWarningIsGoneOnceItsBlowHasFallen) {
    Face("Butcher", Melee, 6);
    const auto warned = [this] {
        return std::ranges::any_of(Agent->Object().GetAllInChildren<GroundDecal>(), [](const GroundDecal* decal) {
            return decal->Object().IsActive() && decal->Object().Name() == "Warning";
        });
    };
    ASSERT_TRUE(RunUntil(warned, 3));
    ASSERT_TRUE(RunUntil([this] { return !Blows.empty(); }, 3));
    // No frame runs between the blow being recorded and this check, so the warning has to be gone
    // by the frame of the blow itself.
    EXPECT_FALSE(warned());
}

TEST_F(BossBlowsTest, ACarRammingTheFenceBumpsOffIt) {
    StartPlan({{"Butcher", 0}});
    // With the attacks off, neither a blow nor a shove from the boss can move the car or set off a
    // sound on the way to the fence.
    for (AttackBehaviour* attack : Boss().Object().GetAll<AttackBehaviour>()) attack->SetEnabled(false);
    EnterArena({8, 0, 0});
    const AudioPlayer3D& player = Resolve<AudioService>().Player3D();
    const auto bumped = [&] { return player.IsAudioDataPlaying(Sound("car/bump")); };
    // A bump still sounding from the arrival would be mistaken for the one at the fence, so the
    // test waits for silence first.
    ASSERT_TRUE(RunUntil([&] { return !bumped(); }, 3));
    RunFor(1.5);
    Steer({1, 0});
    const auto east = [this] { return Car().Object().Position().x - Centre.x; };
    float furthest = 0;
    // The furthest point is updated in each frame before the sound is checked, and is printed if
    // the bump never comes.
    EXPECT_TRUE(RunUntil([&] { return furthest = std::max(furthest, east()), bumped(); }, 4)) << furthest;
    // At the fence, which holds it.
    EXPECT_GT(east(), HalfWidth - 3);
    // The car keeps steering into the fence for another second. The limit of 2 on RunUntil is just
    // a backstop, as the condition itself ends the wait after 1.
    const double until = Time::Now() + 1;
    RunUntil([&] { return furthest = std::max(furthest, east()), Time::Now() > until; }, 2);
    EXPECT_LT(furthest, HalfWidth);
}

TEST_F(BossBlowsTest, AWalkingMechPlantsEachFootAheadOfItsBody) {
    StartPlan({{"WreckingBall", 0}});
    for (AttackBehaviour* attack : Boss().Object().GetAll<AttackBehaviour>()) attack->SetEnabled(false);
    const SceneObject& boss = Boss().Object();
    const std::vector<LegTarget*> legs = boss.GetAllInChildren<LegTarget>();
    const std::vector<LegRaycast*> probes = boss.GetAllInChildren<LegRaycast>();
    // Legs and probes are paired by index below, so the two lists must be equally long.
    ASSERT_EQ(legs.size(), probes.size());
    EnterArena({15, 0, -18});
    // A foot comes down where its spot on the body will be a few frames on.
    std::vector<float> leads;
    // The handler captures this by reference. A step that ends inside RunFrames sees the body's
    // movement of the frame before, since the value is updated after the frame has run.
    Vec3 frameStep{0};
    for (size_t i = 0; i < legs.size(); ++i)
        legs[i]->StepEnded.Subscribe(this, [&, i] {
            // The lead is counted in frames: the distance from the spot to the foot along the way
            // of travel, divided by what the body covers in a frame. A foot 0.7 ahead at 0.1 per
            // frame has a lead of 7. Steps taken while the body barely moves are left out, as the
            // division would blow up.
            const Vec3 spot = probes[i]->Object().Position();
            if (glm::length(frameStep) > 0.05f)
                leads.push_back(glm::dot(VectorOps::WithY(legs[i]->Position() - spot, 0), Normalized(frameStep)) /
                                glm::length(frameStep));
        });
    for (int frame = 0; frame < 4 * Fps; ++frame) {
        const Vec3 before = boss.Position();
        RunFrames(1);
        frameStep = VectorOps::WithY(boss.Position() - before, 0);
    }
    // Without enough steps the loop below would pass having checked little or nothing.
    ASSERT_GT(leads.size(), 8);
    for (const float lead : leads) {
        EXPECT_GT(lead, 5);
        EXPECT_LT(lead, 10);
    }
}

TEST_F(BossBlowsTest, AMechShowsStandingOnItsFeetAndDoesNotStepUntilItWalks) {
    StartPlan({{"WreckingBall", 0}});
    const SceneObject& boss = Boss().Object();
    const std::vector<LegTarget*> legs = boss.GetAllInChildren<LegTarget>();
    ASSERT_FALSE(legs.empty());
    // The checks come before RunFrames, so the very first pass looks at the mech before this loop
    // has run a frame. A leg that starts out of place and is corrected a frame later would still
    // fail.
    for (int frame = 0; frame < Fps; ++frame) {
        for (const LegTarget* leg : legs) {
            const float apart =
                glm::distance(VectorOps::WithY(leg->Object().Position(), 0), VectorOps::WithY(boss.Position(), 0));
            ASSERT_LT(apart, 6.5f) << "frame " << frame;
            ASSERT_FALSE(leg->IsMoving()) << "frame " << frame;
        }
        RunFrames(1);
    }
}

TEST_F(BossBlowsTest, TheSpinAndTheWhirlMarkTheirReachOnTheGroundOnlyWhileTheyLast) {
    // The two lambdas measure the real reach of the attack, from the ends of the beam or from the
    // collider, so the ring on the ground is compared with what does the damage and not with a
    // fixed number.
    const auto beamLength = [](const SceneObject& boss) {
        const LineRenderer& beam = *Ref(Ref(boss.Find("Lasers"))->GetInChildren<LineRenderer>());
        return glm::distance(beam.Points().front(), beam.Points().back());
    };
    const auto stormReach = [](const SceneObject& boss) {
        return Ref(Ref(boss.Find("Whirl"))->Get<SphereCollider>())->Radius();
    };
    const std::tuple<const char*, PropertyGroupId, const char*, std::function<float(const SceneObject&)>> marks[] = {
        {"Goliath", SpinningLaser, "Reach", beamLength}, {"WreckingBall", MeleeAoe, "Storm", stormReach}};
    for (const auto& [name, group, mark, reach] : marks) {
        SCOPED_TRACE(name);
        const AttackBehaviour& attack = Face(name, group, 6);
        const SceneObject& decal = *Ref(Agent->Object().Find(mark));
        EXPECT_FALSE(decal.IsActive());
        ASSERT_TRUE(RunUntil([&] { return decal.IsActive(); }, 5));
        RunFrames(1);
        // Half the decal's width times its scale: a width of 2 at a scale of 5 would make a radius
        // of 5. The frame run just before gives the beam and the ring time to take their sizes.
        const float radius = decal.Require<GroundDecal>().Look().Size.x / 2 * decal.LocalScale().x;
        EXPECT_NEAR(radius, reach(Agent->Object()), 0.05f);
        SitThrough(attack);
        EXPECT_FALSE(decal.IsActive());
        // The attack and decal references belong to this pass; the next one gets its own from
        // Face.
        Relaunch();
        Blows.clear();
    }
}

TEST_F(BossBlowsTest, AGunnerTurnsToACarThatSlipsAsideWhileItShoots) {
    const std::tuple<const char*, PropertyGroupId, const char*> gunners[] = {
        {"Brainer", Rpg, nullptr}, {"Goliath", Shotgun, "Turret"}, {"WreckingBall", JustAGun, nullptr}};
    for (const auto& [name, group, turret] : gunners) {
        SCOPED_TRACE(name);
        const AttackBehaviour& attack = Face(name, group, 12);
        // A null turret name means that the whole body is the gun and has to turn.
        const SceneObject& gun = turret ? *Ref(Agent->Object().Find(turret)) : Agent->Object();
        // Ten units sideways at a distance of 12 is atan(10 / 12), which is where the 40 degrees
        // below come from.
        Car().Object().SetPosition(Car().Object().Position() + Vec3(10, 0, 0));
        // A tank's turret comes round more slowly than a walker.
        RunFor(1);
        // The boss must still be shooting, or its turning would say nothing about aiming during
        // the attack.
        ASSERT_FALSE(attack.CanBeInterrupt());
        const Vec3 facing = Normalized(VectorOps::WithY(gun.Forward(), 0));
        const Vec3 toCar = Normalized(VectorOps::WithY(Car().Object().Position() - gun.Position(), 0));
        // It started 40 degrees off.
        EXPECT_LT(glm::degrees(std::acos(glm::dot(facing, toCar))), 20);
        Relaunch();
        Blows.clear();
    }
}

TEST_F(BossBlowsTest, TheFenceHoldsBackTheBitsOfASmashedProp) {
    StartPlan({{"Butcher", 0}});
    for (AttackBehaviour* attack : Boss().Object().GetAll<AttackBehaviour>()) attack->SetEnabled(false);
    EnterArena({-10, 0, 0});
    RunFor(2);
    // Created inactive so that it can be placed first; once activated it starts life beside the
    // fence and not at its default position.
    SceneObject& crate = SceneContainer().InstantiateInactive(content::Props::Crate);
    const float fence = Centre.x + HalfWidth;
    // Starts 1.5 units inside the fence and is driven straight at it, so that the pieces are sure
    // to reach it within the time given.
    crate.SetPosition(Centre + Vec3(HalfWidth - 1.5f, 0, 0));
    crate.SetActive(true);
    crate.Require<DestructibleObject>().DestructWithImpulse({25, 0, 0});
    RunFor(1.5);
    size_t pieces = 0;
    // The pieces are looked for among the roots of the scene and not under the crate. Inactive
    // ones are passed over.
    for (const SceneObject* root : World::Get<SceneGraph>().Roots()) {
        if (!root->IsActive() || !root->Get<DestructibleObjectPart>()) continue;
        ++pieces;
        EXPECT_LT(root->Position().x, fence + 0.5f);
    }
    // Makes sure that some pieces were found, since the check in the loop passes when there are
    // none.
    EXPECT_GT(pieces, 0);
}

TEST_F(BossBlowsTest, AJumpOntoAParkedCarFallsOnItWithoutShovingItAside) {
    // Frank leaps at the car, the mech straight up and down beside it.
    for (const auto& [name, distance] : {std::pair{"Frank", 14.f}, std::pair{"WreckingBall", 8.f}}) {
        SCOPED_TRACE(name);
        const AttackBehaviour& jump = Face(name, JumpAttack, distance);
        const Vec3 parked = Car().Object().Position();
        // Takes the greatest distance over the whole jump, so a car pushed aside and then brought
        // back would still be noticed.
        float shoved = 0;
        RunUntil(
            [&] {
                shoved = std::max(shoved, glm::distance(Car().Object().Position(), parked));
                return jump.CanBeInterrupt();
            },
            5);
        EXPECT_LT(shoved, 0.1f);
        EXPECT_EQ(Blows.size(), 1u);
        Relaunch();
        Blows.clear();
    }
}

TEST_F(BossBlowsTest, TheJumpFacesItsMarkAndCarriesTheBossSteadilyOverToIt) {
    // Off to one side, so that the boss has to turn to it.
    const AttackBehaviour& jump = Face("Frank", JumpAttack, {10, 0, -10});
    const SceneObject& boss = Agent->Object();
    const Vec3 start = VectorOps::WithY(boss.Position(), 0);
    // Worked out once at the start. That is enough because the car stays parked, so the direction
    // from the starting point doesn't change.
    const Vec3 toCar = Normalized(VectorOps::WithY(Car().Object().Position(), 0) - start);
    std::vector<float> gone;
    int turnedAway = 0;
    RunUntil(
        [&] {
            // Adds a bool, so it counts frames. A dot product below cos(5 degrees), about 0.996,
            // means the boss is facing more than 5 degrees away from the car.
            turnedAway +=
                glm::dot(Normalized(VectorOps::WithY(boss.Forward(), 0)), toCar) < std::cos(glm::radians(5.f));
            gone.push_back(glm::distance(VectorOps::WithY(boss.Position(), 0), start));
            return jump.CanBeInterrupt();
        },
        5);
    ASSERT_GT(gone.back(), 10);
    // It faces its mark from the wind-up on.
    EXPECT_EQ(turnedAway, 0) << "frames of " << gone.size();
    // Never a leap of more than a fraction of the way in one frame, nor a step back.
    for (size_t i = 1; i < gone.size(); ++i) {
        // The limit scales with the jump: over a way of 14, no frame may cover 1.4 or more. A boss
        // that hung in place and then snapped to its mark would break it.
        EXPECT_LT(gone[i] - gone[i - 1], 0.1f * gone.back()) << "frame " << i << " of " << gone.size();
        EXPECT_GE(gone[i], gone[i - 1] - 0.01f) << "frame " << i;
    }
}

TEST_F(BossBlowsTest, TheDashThrowsTheCarOffAlongItsWay) {
    const AttackBehaviour& dash = Face("Butcher", Dash, 15);
    // It holds its pose for a blink as it strikes.
    const ModelInstance& model = *Agent->Object().GetInChildren<ModelInstance>();
    // One entry per frame up to the blow, holding the local rotation of each part of the model.
    std::vector<std::vector<Quat>> poses;
    ASSERT_TRUE(RunUntil(
        [&] {
            std::vector<Quat>& pose = poses.emplace_back();
            for (const Ref<MeshRenderer>& part : model.Renderers()) pose.push_back(part->Object().LocalRotation());
            return !Blows.empty();
        },
        5));
    // The lookup five back from the end needs at least that many frames.
    ASSERT_GT(poses.size(), 5);
    // The last pose is from the frame in which the blow was seen, so the comparison uses the one
    // before it and another three frames earlier. Equal rotations mean that the animation stood
    // still in between.
    EXPECT_EQ(poses.end()[-2], poses.end()[-5]) << "the pose holds as it strikes";
    EXPECT_NE(poses[poses.size() / 2], poses.front()) << "it runs";
    // A copy, because Blows can reallocate if the car is struck again and a reference would then
    // dangle.
    const Blow blow = Blows.front();
    EXPECT_EQ(blow.Damage, Value(Dash, PropertyId::Damage));
    // The flat direction from the boss to the car at the moment of the blow. The sparks, the throw
    // and the hop are all measured along it.
    const Vec3 away = Normalized(VectorOps::WithY(blow.Car - blow.Boss, 0));
    // Sparks fly where the two met, at the boss's front and not from its middle.
    const std::vector<ParticleSystem*> effects = Agent->Object().GetAllInChildren<ParticleSystem>();
    EXPECT_TRUE(std::ranges::any_of(effects, [&](const ParticleSystem* sparks) {
        return sparks->IsPlaying() && glm::dot(sparks->Object().Position() - Agent->Object().Position(), away) > 1;
    }));
    // Waits for as long as the group gives the throw before measuring how far the car got.
    RunFor(Value(Dash, PropertyId::ProjectileActivityDuration));

    const Vec3 thrown = Car().Object().Position() - blow.Car;
    EXPECT_GT(glm::dot(thrown, away), 2) << glm::length(thrown);
    SitThrough(dash);
    EXPECT_EQ(Blows.size(), 1);
    // And the boss hops back from where it struck.
    const Vec3 hop = Agent->Object().Position() - blow.Boss;
    // Negative because the hop goes against the direction of the throw: about 3 units back, ending
    // at the height it struck from.
    EXPECT_NEAR(glm::dot(hop, away), -3, 0.5f);
    EXPECT_NEAR(hop.y, 0, 0.01f);
}

TEST_F(BossBlowsTest, EachAttackWaitsItsCooldownBeforeItComesAgain) {
    const std::tuple<const char*, PropertyGroupId, float> attacks[] = {
        {"Butcher", Dash, 15}, {"Brainer", Laser, 12}, {"Goliath", Shotgun, 12}, {"WreckingBall", MeleeAoe, 6}};
    for (const auto& [name, group, distance] : attacks) {
        SCOPED_TRACE(name);
        const AttackBehaviour& attack = Face(name, group, distance);
        // The car has to outlive repeated attacks, since the cooldown can be measured only if the
        // boss begins again.
        Car().Health().AppendBlocks(1000);
        SitThrough(attack);
        // The cooldown runs from the frame in which the attack becomes interruptible to the frame
        // in which it no longer is. The tolerance of 0.05 covers the frames at both ends.
        const double ended = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return !attack.CanBeInterrupt(); }, 20));
        EXPECT_NEAR(Time::Now() - ended, Value(group, PropertyId::Cooldown), 0.05);
        Blows.clear();
        Relaunch();
    }
}

TEST_F(BossBlowsTest, TheDashAndTheSpinDropTheirPoseAsTheyEnd) {
    const std::tuple<const char*, PropertyGroupId, float> attacks[] = {
        {"Butcher", Dash, 15}, {"Goliath", SpinningLaser, 10}, {"WreckingBall", MeleeAoe, 6}};
    for (const auto& [name, group, distance] : attacks) {
        SCOPED_TRACE(name);
        const AttackBehaviour& attack = Face(name, group, distance);
        const Animator& animator = Agent->Object().Require<Animator>();
        SitThrough(attack);
        // Read in the same frame in which the attack ends, so a pose that lingers even one frame
        // longer fails.
        EXPECT_EQ(animator.CurrentState(), "Idle");
        Relaunch();
        Blows.clear();
    }
}

TEST_F(BossBlowsTest, EachShellLeavesTheMuzzleInAFlashAndTrailsBehindItInFlight) {
    const std::tuple<const char*, PropertyGroupId, float> guns[] = {
        {"Brainer", Rpg, 14}, {"Goliath", Shotgun, 12}, {"Goliath", Bombs, 6}, {"WreckingBall", JustAGun, 14}};
    for (const auto& [name, group, distance] : guns) {
        SCOPED_TRACE(name + std::string(EnumName(group)));
        const AttackBehaviour& attack = Face(name, group, distance);
        // A flash has to be playing and have live particles; a system that was started but shows
        // nothing is not enough. Flashes belong to the boss, so its children are searched.
        const auto flashNear = [this](const Vec3& point) {
            return std::ranges::any_of(
                Agent->Object().GetAllInChildren<ParticleSystem>(), [&](const ParticleSystem* p) {
                    return p->Object().Name() == "Burst" && p->IsPlaying() && p->ParticleCount() > 0 &&
                           glm::distance(p->Object().Position(), point) < 2;
                });
        };
        // A pooled shell may fly again.
        std::vector<const SceneObject*> flying;
        // Smoke is searched among all active systems and not under the boss or the shell, and
        // matched by name and by being within half a unit.
        const auto smokeAt = [](const SceneObject& shell) {
            return std::ranges::any_of(FindActive<ParticleSystem>(), [&](const ParticleSystem* p) {
                return p->Object().Name().ends_with("Exhaust") &&
                       glm::distance(p->Object().Position(), shell.Position()) < 0.5f;
            });
        };
        // The counters use two scales: shells and flashed go up once per launch, trailed and
        // smoked once per shell in each frame of its flight.
        int shells = 0, flashed = 0, trailed = 0, smoked = 0;
        RunUntil(
            [&] {
                const std::vector<const SceneObject*> now = ShotsInFlight();
                for (const SceneObject* shell : now) {
                    // A shell absent in the previous frame counts as a launch, and the flash is
                    // checked in that first frame, while the shell is still near the muzzle.
                    if (std::ranges::find(flying, shell) == flying.end()) {
                        ++shells;
                        flashed += flashNear(shell->Position());
                    }
                    const TrailRenderer* trail = shell->Get<TrailRenderer>();
                    // A trail must stretch over more than half a unit. Two points on the same spot
                    // would draw nothing that can be seen.
                    if (trail && trail->PointCount() > 1 &&
                        glm::distance(trail->PointAt(0), trail->PointAt(trail->PointCount() - 1)) > 0.5f)
                        ++trailed;
                    smoked += smokeAt(*shell);
                }
                flying = now;
                return attack.CanBeInterrupt();
            },
            20);
        // Every launch must have had its flash, while the trails and the smoke have to average
        // more than five frames per shell. That leaves room for the first frames, when a trail is
        // still too short.
        EXPECT_EQ(shells, Value(group, PropertyId::MaxAmount));
        EXPECT_EQ(flashed, shells);
        EXPECT_GT(trailed, 5 * shells);
        EXPECT_GT(smoked, 5 * shells);
        Relaunch();
        Blows.clear();
    }
}

TEST_F(BossBlowsTest, EachShotIsHeardFromWhereItLeavesTheMuzzle) {
    const std::tuple<const char*, PropertyGroupId, float, const char*> guns[] = {
        {"Brainer", Rpg, 14, "bosses/homing-shot"},
        {"Goliath", Shotgun, 12, "bosses/cannon"},
        {"Goliath", Bombs, 6, "bosses/barrage"},
        {"WreckingBall", JustAGun, 14, "bosses/cannon"}};
    for (const auto& [name, group, distance, sound] : guns) {
        SCOPED_TRACE(name + std::string(EnumName(group)));
        const AttackBehaviour& attack = Face(name, group, distance);
        std::vector<const Player3DAgent*> heard;
        int launches = 0, atAShot = 0;
        RunUntil(
            [&] {
                std::vector<const Player3DAgent*> now;
                for (const Player3DAgent* source : FindActive<Player3DAgent>()) {
                    // Agents playing some other sound are skipped, so only the sound named for
                    // this gun is matched with a shot.
                    if (source->Data() != Sound(sound) || !source->IsPlaying()) continue;
                    now.push_back(source);
                    // A source that was already playing in the last frame is the same sound going
                    // on, not a new launch.
                    if (std::ranges::find(heard, source) != heard.end()) continue;
                    ++launches;
                    // Looked at in the first frame of the sound, when the shot has hardly moved; a
                    // sound played from the boss's middle would be too far away.
                    atAShot += std::ranges::any_of(ShotsInFlight(), [&](const SceneObject* shot) {
                        return glm::distance(shot->Position(), source->Object().Position()) < 1;
                    });
                }
                heard = std::move(now);
                return attack.CanBeInterrupt();
            },
            20);
        // Guards the comparison below, which would hold at 0 = 0 if the sound never played.
        EXPECT_GT(launches, 0);
        EXPECT_EQ(atAShot, launches);
        Relaunch();
        Blows.clear();
    }
}

TEST_F(BossBlowsTest, EachShellArcsUpToItsHeightAndComesDownOnItsMark) {
    struct Gun {
        const char* Boss;
        PropertyGroupId Group;
        float Distance;
        /// How far above the straight way its arc rises, halfway.
        float Height;
    };
    for (const auto& [name, group, distance, height] :
         {Gun{"Goliath", Shotgun, 12, 2.5f}, Gun{"Goliath", Bombs, 6, 13}, Gun{"Goliath", Wave, 7, 15},
          Gun{"WreckingBall", JustAGun, 14, 5}}) {
        SCOPED_TRACE(name + std::string(EnumName(group)));
        const AttackBehaviour& attack = Face(name, group, distance);
        // Finds the zone nearest to the point on the ground. With none showing it answers with a
        // far-off point, so a missing mark fails the distance check at the end of the flight.
        const auto markUnder = [](const Vec3& point) {
            std::optional<Vec3> nearest;
            for (const GroundDecal* decal : FindActive<GroundDecal>()) {
                const SceneObject& zone = decal->Object();
                if (zone.GetInParent<UAIAgentBoss>() || zone.GetInParent<InteractiveObjectBase>()) continue;
                const auto across = [&](const Vec3& at) {
                    return glm::distance(VectorOps::WithY(at, 0), VectorOps::WithY(point, 0));
                };
                if (!nearest || across(zone.Position()) < across(*nearest)) nearest = zone.Position();
            }
            return nearest.value_or(Vec3(1000));
        };
        struct Sample {
            double At;
            Vec3 Shell;
            Vec3 Mark;
        };
        // Each flight as it was seen from frame to frame, to its last; a pooled shell may fly again.
        std::vector<std::vector<Sample>> flights;
        // Links a shell in the air to the index of its flight. It is rebuilt in each frame, so a
        // shell that lands drops out, and if the pool sends it up again it begins a new flight.
        std::map<const CommonProjectile*, size_t> flying;
        RunUntil(
            [&] {
                std::map<const CommonProjectile*, size_t> now;
                for (const CommonProjectile* shell : FindActive<CommonProjectile>()) {
                    const auto known = flying.find(shell);
                    if (known == flying.end()) flights.emplace_back();
                    const size_t flight = known == flying.end() ? flights.size() - 1 : known->second;
                    now[shell] = flight;
                    const Vec3 at = shell->Object().Position();
                    flights[flight].push_back({Time::Now(), at, markUnder(at)});
                }
                flying = std::move(now);
                // Goes on after the attack is over until the last shell is down, as the final
                // sample of a flight has to be at its landing.
                return attack.CanBeInterrupt() && flying.empty();
            },
            20);
        ASSERT_EQ(flights.size(), Value(group, PropertyId::MaxAmount));
        for (size_t i = 0; i < flights.size(); ++i) {
            const std::vector<Sample>& flight = flights[i];
            // More than ten samples also means that time passed between the first and the last, so
            // the division below has a divisor above zero.
            ASSERT_GT(flight.size(), 10u) << i;
            const Sample &first = flight.front(), &last = flight.back();
            float lift = 0;
            for (const Sample& sample : flight) {
                // The share is by time, not by distance. For a shell going from height 2 down to
                // 0, the straight way is at 1 halfway through; if the shell is at 3.5 then, its
                // lift is 2.5.
                const auto share = static_cast<float>((sample.At - first.At) / (last.At - first.At));
                lift = std::max(lift, sample.Shell.y - glm::mix(first.Shell.y, last.Shell.y, share));
            }
            EXPECT_NEAR(lift, height, 0.05f * height) << "shell " << i << " over its straight way";
            // It bursts on the mark that announced it.
            EXPECT_LT(glm::distance(last.Shell, last.Mark), 0.5f) << "shell " << i;
        }
        Relaunch();
    }
}

/// Degrees about the up axis from one way to the other, positive to the right.
float Bearing(const Vec3& from, const Vec3& to) {
    // Lengths cancel out, so neither vector has to be normalized, and heights are ignored. From +z
    // to +x the arguments are 1 and 0, which gives 90. Results lie between -180 and 180.
    return glm::degrees(std::atan2(from.z * to.x - from.x * to.z, from.x * to.x + from.z * to.z));
}

TEST_F(BossBlowsTest, AShotgunVolleyFansEvenlyAcrossItsAngleAboutTheCar) {
    const AttackBehaviour& volley = Face("Goliath", Shotgun, 12);
    // The muzzle and the aim are taken as the attack begins and kept for the whole volley, so the
    // turret's later turning shows up as a small error in the bearings.
    const Vec3 muzzle = Ref(Agent->Object().Find("Muzzle"))->Position();
    const Vec3 aim = VectorOps::WithY(Car().Object().Position() - muzzle, 0);
    const std::vector<Warning> shells = WarningsUntilTheEnd(volley);

    ASSERT_EQ(shells.size(), Value(Shotgun, PropertyId::MaxAmount));
    std::vector<float> bearings;
    for (const Warning& shell : shells) {
        const Vec3 way = VectorOps::WithY(shell.At - muzzle, 0);
        // The shells land about as far away as the car is; the fan spreads them in angle only.
        EXPECT_NEAR(glm::length(way), glm::length(aim), 0.7f);
        EXPECT_FLOAT_EQ(shell.Radius, Value(Shotgun, PropertyId::ProjectileExplosionRadius));
        bearings.push_back(Bearing(aim, way));
    }
    // Six shares of a fan of 90 degrees, from its left edge; the turret still turns a little as it fires.
    std::ranges::sort(bearings);
    // Sorted from left to right, shell 0 is expected at -45 degrees and shell 3 at 0, right on the
    // car. The gaps have a tighter tolerance than the bearings, because a slow drift of the turret
    // shifts neighbours by nearly the same amount.
    for (size_t i = 0; i < bearings.size(); ++i) {
        EXPECT_NEAR(bearings[i], -45 + 15.f * i, 4) << i;
        if (i > 0) EXPECT_NEAR(bearings[i] - bearings[i - 1], 15, 2.5f) << i;
    }
}

TEST_F(BossBlowsTest, ABarrageRainsAllRoundTheBossAndAMortarOnItself) {
    const AttackBehaviour& barrage = Face("Goliath", Bombs, 6);
    const Vec3 boss = Agent->Object().Position();
    const std::vector<Warning> bombs = WarningsUntilTheEnd(barrage);
    ASSERT_EQ(bombs.size(), Value(Bombs, PropertyId::MaxAmount));
    // This property is a pair, and its y is the outer limit of where the bombs may fall.
    const float reach = Agent->GetEntity().GetPropertyGroup(Bombs).Get<Vec2>(PropertyId::CastRadius).y;
    // Counts bombs by whether they fell on the +x side. At least three on both sides rules out a
    // barrage thrown all one way, without fixing the random places.
    std::map<bool, int> sides;
    for (const Warning& bomb : bombs) {
        const Vec3 way = VectorOps::WithY(bomb.At - boss, 0);
        EXPECT_LE(glm::length(way), reach);
        ++sides[way.x > 0];
    }
    EXPECT_GE(sides[false], 3);
    EXPECT_GE(sides[true], 3);
    Relaunch();

    const AttackBehaviour& mortar = Face("Goliath", Wave, 7);
    const std::vector<Warning> shells = WarningsUntilTheEnd(mortar);
    ASSERT_EQ(shells.size(), 1);
    // The mark is on the boss itself although the car stands 7 away, so this attack doesn't aim at
    // the car.
    EXPECT_LT(glm::distance(VectorOps::WithY(shells[0].At, 0), VectorOps::WithY(Agent->Object().Position(), 0)), 0.1f);
    EXPECT_FLOAT_EQ(shells[0].Radius, Value(Wave, PropertyId::ProjectileExplosionRadius));
}

TEST_F(BossBlowsTest, MinesAreLaidWhereAMovingCarWillBe) {
    StartPlan({{"WreckingBall", 0}});
    const AttackBehaviour& gun = KeepOnly(JustAGun);
    Agent = &Boss();
    EnterArena({-12, 0, -14});
    // Steered before the warnings are collected, so the car already has speed when the mines are
    // aimed.
    Steer({1, 0});
    const std::vector<Warning> mines = WarningsUntilTheEnd(gun);
    ASSERT_EQ(mines.size(), Value(JustAGun, PropertyId::MaxAmount));
    for (const Warning& mine : mines) {
        // The expected place is the car's position as the mine showed plus its velocity times
        // Duration. At 6 units a second and a Duration of 1.5, that is 9 units ahead.
        const Vec3 ahead = mine.Car + mine.Velocity * Value(JustAGun, PropertyId::Duration);
        // If the car stood still, a mine laid right on it would pass the distance check as well.
        EXPECT_GT(glm::length(mine.Velocity), 5);
        EXPECT_LT(glm::distance(VectorOps::WithY(mine.At, 0), VectorOps::WithY(ahead, 0)), 1);
    }
}

struct Strike {
    const char* Boss;
    PropertyGroupId Group;
    float Distance;
    // The blows that reach a parked car, which need not equal the number of shots fired.
    size_t Blows;
    /// Whether its blows come one per Delay.
    bool IsSteady = false;
};

// Found by googletest when it prints the parameter, and its output becomes the test's name. Such
// names may hold only letters, digits and underscores, so nothing is put between the two parts.
void PrintTo(const Strike& strike, std::ostream* out) {
    *out << strike.Boss << EnumName(strike.Group);
}

class BossStrikeTest : public BossBlowsTest, public testing::WithParamInterface<Strike> {};

TEST_P(BossStrikeTest, OneAttackStrikesAParkedCarAsOftenAndAsHardAsItsGroupSays) {
    const Strike& strike = GetParam();
    SitThrough(Face(strike.Boss, strike.Group, strike.Distance));
    // What is still in the air lands, and no second attack begins.
    Agent->SetEnabled(false);
    // Enough for shells launched just before the end to come down. The boss is off by now, so the
    // count can't run on into a second attack.
    RunFor(3);

    EXPECT_EQ(Blows.size(), strike.Blows);
    // Damage is checked for each blow, the spacing from the second on and only where the attack is
    // marked as steady.
    for (size_t i = 0; i < Blows.size(); ++i) {
        EXPECT_EQ(Blows[i].Damage, Value(strike.Group, PropertyId::Damage));
        if (strike.IsSteady && i > 0)
            EXPECT_NEAR(Blows[i].At - Blows[i - 1].At, Value(strike.Group, PropertyId::Delay), 0.05) << i;
    }
}

// Distances are chosen per attack so that it can reach the car. Boss and group together must stay
// unique, because they name the test. The entry with 6, 6 and true expects six blows from 6 units
// away, one Delay apart.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossStrikeTest,
    testing::Values(Strike{"Butcher", Melee, 6, 1}, Strike{"Frank", Melee, 6, 1}, Strike{"Frank", JumpAttack, 14, 1},
                    Strike{"Brainer", Rpg, 14, 3}, Strike{"Goliath", Wave, 7, 1}, Strike{"Goliath", Shotgun, 12, 3},
                    Strike{"Goliath", SpinningLaser, 10, 3}, Strike{"WreckingBall", MeleeAoe, 6, 6, true},
                    Strike{"WreckingBall", JumpAttack, 8, 1}, Strike{"WreckingBall", JustAGun, 14, 3, true}),
    testing::PrintToStringParamName());

TEST_F(BossBlowsTest, AMeleeBlowFallsOnWhatItsWarningCoversOnEitherSideAlike) {
    // Straight ahead, then ever further out to each side, at the blow's reach.
    const float reach = 4.2f;
    const float sides[] = {0, 3, 3.5f, 4, 4.5f, 5, 5.5f};
    // Pairs of sideways distance and whether the car was hurt, kept in the same order for both
    // sides so that the lists can be compared whole.
    std::vector<std::pair<float, bool>> left, right;
    for (const float side : sides) {
        for (const float sign : {-1.f, 1.f}) {
            // Straight ahead has no left or right, so it is run once.
            if (side == 0 && sign < 0) continue;
            StartPlan({{"Butcher", 0}});
            const AttackBehaviour& melee = KeepOnly(Melee);
            Agent = &Boss();
            // Frames are stepped until the pause is over, and only then is the car placed. This
            // test doesn't use EnterArena, because the car must stand at an exact spot relative to
            // the way the boss faces.
            ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }));
            const SceneObject& boss = Agent->Object();
            Centre = boss.Position();
            // Up crossed with forward points to the right: for a boss facing +z it is +x. The sign
            // then picks the side.
            const Vec3 across = glm::cross(Axis::Up, boss.Forward());
            Car().Object().SetPosition(Centre + reach * boss.Forward() + sign * side * across);
            ASSERT_TRUE(RunUntil([&] { return Agent->IsFighting() && !melee.CanBeInterrupt(); }, 3));
            // Taken once the attack has begun, so that any damage from before doesn't count as a
            // hit.
            const float before = CarDamage();
            ASSERT_TRUE(RunUntil([&] { return melee.CanBeInterrupt(); }, 5));
            (sign < 0 ? left : right).emplace_back(side, CarDamage() > before);
            // The single run straight ahead goes into both lists, which keeps them equally long.
            if (side == 0) left.emplace_back(side, CarDamage() > before);
            Relaunch();
        }
    }
    EXPECT_EQ(left, right);
    // Equal lists alone would also come from a blow that never hits or always does. These two pin
    // down that it strikes dead ahead and misses 5.5 units to the side.
    EXPECT_TRUE(right.front().second);
    EXPECT_FALSE(right.back().second);
}

struct Voices {
    const char* Boss;
    PropertyGroupId Group;
    float Distance;
    // Each of these has to be heard at least once. Other sounds are not looked for and don't fail
    // the test.
    std::set<std::string> Sounds;
};

void PrintTo(const Voices& voices, std::ostream* out) {
    *out << voices.Boss << EnumName(voices.Group);
}

class BossVoicesTest : public BossBlowsTest, public testing::WithParamInterface<Voices> {};

TEST_P(BossVoicesTest, EachAttackIsHeardFromItsWindUpToItsLastBlow) {
    const Voices& voices = GetParam();
    const AttackBehaviour& attack = Face(voices.Boss, voices.Group, voices.Distance);
    const AudioPlayer3D& player = Resolve<AudioService>().Player3D();
    std::set<std::string> heard;
    // Adds to what has been heard so far, so a short sound counts even if it is over long before
    // the attack ends.
    const auto listen = [&] {
        for (const std::string& sound : voices.Sounds) {
            if (player.IsAudioDataPlaying(Sound(sound))) heard.insert(sound);
        }
    };
    RunUntil([&] { return listen(), attack.CanBeInterrupt(); }, 20);
    Agent->SetEnabled(false);
    // Listening goes on for three seconds after the attack, so that shells still in the air can
    // land and be heard.
    const double end = Time::Now() + 3;
    RunUntil([&] { return listen(), Time::Now() > end; }, 4);
    EXPECT_EQ(heard, voices.Sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossVoicesTest,
    testing::Values(Voices{"Butcher", Melee, 6, {"bosses/swing", "bosses/land"}},
                    Voices{"Butcher", Dash, 15, {"bosses/dash"}},
                    Voices{"Frank", JumpAttack, 14, {"bosses/jump", "bosses/land"}},
                    Voices{"Brainer", Laser, 12, {"bosses/laser-aim", "bosses/laser-start", "bosses/laser-loop"}},
                    Voices{"Brainer", Rpg, 14, {"bosses/homing-shot", "impacts/explosion-small"}},
                    Voices{"Goliath", Wave, 7, {"bosses/cannon", "impacts/explosion-big"}},
                    Voices{"Goliath", Bombs, 6, {"bosses/barrage", "impacts/explosion"}},
                    Voices{"Goliath", Shotgun, 12, {"bosses/cannon", "impacts/explosion"}},
                    Voices{
                        "Goliath", SpinningLaser, 10, {"bosses/laser-aim", "bosses/laser-start", "bosses/laser-loop"}},
                    Voices{"WreckingBall", MeleeAoe, 6, {"bosses/dash", "weapons/guardian-loop"}},
                    Voices{"WreckingBall", JumpAttack, 8, {"bosses/jump", "bosses/land"}},
                    Voices{"WreckingBall", JustAGun, 14, {"bosses/cannon", "impacts/explosion"}}),
    testing::PrintToStringParamName());

TEST_F(BossBlowsTest, APauseAsTheDashBeginsToAimStillShowsItsLaneToTheCar) {
    Face("Butcher", Dash, 12);
    const Animator& animator = Agent->Object().Require<Animator>();
    const SceneObject& lane = *Ref(Agent->Object().Find("Lane"));
    // Catches the aiming pose before the lane has been switched on, which the next check confirms;
    // the pause then falls exactly between the two.
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "DashReady"; }, 3));
    ASSERT_FALSE(lane.IsActive());
    Pause().Pause();
    // The lane has to appear during these paused frames, or the player would look at a halted
    // scene without the warning.
    RunFrames(3);
    ASSERT_TRUE(lane.IsActive());
    const Vec3 start = Agent->Object().Position() + 0.1f * Axis::Up;
    const Vec3 car = VectorOps::WithY(Car().Object().Position(), start.y);
    // The lane ends 5 units past the car. With the boss at z = 0 and the car at z = -12, the mark
    // is at -17 and the middle of the lane at -8.5.
    const Vec3 mark = car + 5.f * Normalized(car - start);
    EXPECT_LT(glm::distance(lane.Position(), (start + mark) / 2.f), 0.2f);
}

TEST_F(BossBlowsTest, TheDashLaysItsLaneToAPointBeyondTheCarAndPullsUpShortOfItWhenItMisses) {
    // Near enough that the point is well inside the fence.
    const AttackBehaviour& dash = Face("Butcher", Dash, 12);
    const SceneObject& lane = *Ref(Agent->Object().Find("Lane"));
    ASSERT_TRUE(RunUntil([&] { return lane.IsActive(); }, 3));
    RunFor(0.5);
    // Lifted by 0.1 because the lane lies just above the ground. Taken once: the boss is expected
    // to hold its place while it aims.
    const Vec3 start = Agent->Object().Position() + 0.1f * Axis::Up;
    // Kept outside the lambda so that the last lane drawn is still known when the end of the run
    // is measured.
    Vec3 mark{0};
    const auto expectLaneToTheCar = [&] {
        const Vec3 car = VectorOps::WithY(Car().Object().Position(), start.y);
        mark = car + 5.f * Normalized(car - start);
        EXPECT_LT(glm::distance(lane.Position(), (start + mark) / 2.f), 0.2f);
        // Drawn as a strip over the whole way.
        const GroundDecal::Settings& look = lane.Require<GroundDecal>().Look();
        EXPECT_EQ(look.Shape, GroundDecal::Outline::Rectangle);
        // The strip's length is the decal's y size times the object's z scale, as the decal lies
        // flat with its y along the object's z.
        EXPECT_NEAR(look.Size.y * lane.LocalScale().z, glm::distance(start, mark), 0.2f);
    };
    expectLaneToTheCar();
    // While it aims, the lane follows a car that moves.
    Car().Object().SetPosition(Car().Object().Position() + Vec3(4, 0, 0));
    RunFrames(3);
    ASSERT_TRUE(lane.IsActive());
    expectLaneToTheCar();

    // The car slips aside as the run begins.
    ASSERT_TRUE(RunUntil([&] { return !lane.IsActive(); }, 3));
    // Moved after the lane has gone, so the run has to keep to the lane already shown and passes
    // the car by.
    Car().Object().SetPosition(Car().Object().Position() + Vec3(10, 0, 0));
    bool laneWhileRunning = false;
    RunUntil([&] { return laneWhileRunning |= lane.IsActive(), dash.CanBeInterrupt(); }, 5);
    EXPECT_FALSE(laneWhileRunning);
    EXPECT_THAT(Blows, testing::IsEmpty());
    // The distance left to the mark set before the car slipped aside. Between 0.5 and 1 unit means
    // the boss ran nearly the whole lane and stopped just before its end.
    const float short_ = glm::distance(VectorOps::WithY(Agent->Object().Position(), 0), VectorOps::WithY(mark, 0));
    EXPECT_GT(short_, 0.5f);
    EXPECT_LE(short_, 1);
}

}  // namespace
}  // namespace app
