/*
 * Plays boss fights in the running game and checks how attacks hurt, stop, end and clean up after
 * themselves. The parameterised fixture leaves a boss a single attack and hands over to the test
 * body once that attack can no longer be interrupted, so those bodies begin in the middle of it.
 * The tests on BossTest set up their own plan and arena, and those that loop over several bosses
 * relaunch the game after each one. Success is mostly read from the scene itself, through active
 * marks, beams and projectiles and the damage on the car, so a check for absence is paired with an
 * earlier check for presence where it would otherwise prove nothing.
 */
#include <set>

#include "content/world/Props.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/effects/LineRenderer.h"
#include "gameplay/enemies/boss/legs/LegTarget.h"
#include "gameplay/projectiles/BaseProjectile.h"
#include "gameplay/projectiles/HomingProjectile.h"
#include "gameplay/run/pickups/InteractiveObject.h"
#include "gameplay/run/props/DestructibleObject.h"
#include "support/BossTest.h"

namespace app {
namespace {

// One row of the table below: which attack is left to which boss, and a stick plan that is known
// to escape it. Distance and stick belong together, so a change to one usually means finding the
// other again.
struct Attack {
    const char* Boss;
    PropertyGroupId Group;
    /// The car starts this far south of the boss.
    float Distance;
    /// The stick that escapes it after a player's reaction time, and the one that is held from `TurnsAt` on.
    Vec2 Dodge;
    // Counted from the start of the test body, not from the first steer. Zero keeps the first
    // stick to the end. Any other value has to exceed the reaction time, since the difference of
    // the two is how long the first stick is held.
    float TurnsAt = 0;
    Vec2 Then{0};
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its output
// into the test's name. The output must therefore differ from row to row and hold nothing but
// letters, digits and underscores.
void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.Boss << EnumName(attack.Group);
}

class BossAttackTest : public BossTest, public testing::WithParamInterface<Attack> {
protected:
    // The order matters: the plan brings the boss that KeepOnly works on, and the car is turned
    // and at rest before it is placed in the arena. The last wait pins the start of the attack,
    // from which the dodge times are counted.
    void SetUp() override {
        BossTest::SetUp();
        StartPlan({{GetParam().Boss, 0}});
        _attack = KeepOnly(GetParam().Group);
        ParkFacingEast();
        EnterArena({0, 0, -GetParam().Distance});
        ASSERT_TRUE(RunUntil([this] { return !_attack->CanBeInterrupt(); }, 0.1));
    }

    // Waits out the opening pause, turns the car with a second of stick, then lets it roll to a
    // stop. Each dodge in the table has a positive x, so a car that already faces east gets away
    // without losing time on a turn.
    void ParkFacingEast() {
        ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }));
        Steer({1, 0});
        RunFor(1);
        Steer({0, 0});
        RunFor(1.5);
    }

    // Looks through the whole scene and not only under the boss, so shots that have left it count
    // too. Callers compare the sum with zero and nothing else.
    static size_t Dangers() {
        // Interactive objects have ground decals of their own. Counting those would keep the sum
        // above zero long after the attack is over.
        const auto isWarning = [](const GroundDecal* decal) {
            return !decal->Object().GetInParent<InteractiveObjectBase>();
        };
        return std::ranges::count_if(FindActive<GroundDecal>(), isWarning) + FindActive<LineRenderer>().size() +
               FindActive<BaseProjectile>().size() + FindActive<HomingProjectile>().size();
    }

    // Tells a running attack from a finished one: CanBeInterrupt() is false while it runs and true
    // once it is done.
    Ref<AttackBehaviour> _attack;
};

TEST_P(BossAttackTest, HurtsAParkedCarButNeverDuringAPause) {
    // The barrage falls at random, and may need several rounds.
    for (int round = 0; round < 200 && CarDamage() == 0; ++round) RunFor(0.3);
    // Taken right before the pause, as the value that must not move during it.
    const float damage = CarDamage();
    EXPECT_GT(damage, 0);

    // Five seconds are enough for a running attack to hit again or move the boss, so an unchanged
    // damage figure and a boss within half a unit show that both stood still.
    Pause().Pause();
    const Vec3 position = Boss().Object().Position();
    RunFor(5);
    EXPECT_EQ(CarDamage(), damage);
    EXPECT_LT(glm::distance(Boss().Object().Position(), position), 0.5f);

    Pause().Continue();
    // The interrupted attack has to finish after the pause, and the height check catches a boss
    // that was left in the air.
    EXPECT_TRUE(RunUntil([this] { return _attack->CanBeInterrupt(); }));
    EXPECT_NEAR(Boss().Object().Position().y, Centre.y, 0.01f);
}

TEST_P(BossAttackTest, CanBeDodged) {
    constexpr float ReactionTime = 0.25f;
    const Attack& attack = GetParam();
    RunFor(ReactionTime);
    Steer(attack.Dodge);
    if (attack.TurnsAt > 0) {
        RunFor(attack.TurnsAt - ReactionTime);
        Steer(attack.Then);
    }
    // Marks, beams and shots can outlast the attack that made them, so the damage is read only
    // after both waits.
    EXPECT_TRUE(RunUntil([this] { return _attack->CanBeInterrupt(); }));
    EXPECT_TRUE(RunUntil([] { return Dangers() == 0; }));
    EXPECT_EQ(CarDamage(), 0);
}

// The kill comes 0.3 seconds after the first danger shows, and three frames are allowed for
// clearing up. The four seconds after that would reveal a delayed hit that no longer has anything
// visible to announce it.
TEST_P(BossAttackTest, LeavesNothingWhenTheBossDiesInIt) {
    ASSERT_TRUE(RunUntil([] { return Dangers() > 0; }));
    RunFor(0.3);
    Boss().Health().Kill(DamageDealerType::Player);
    RunFrames(3);
    EXPECT_EQ(Dangers(), 0);
    RunFor(4);
    EXPECT_EQ(CarDamage(), 0);
}

using enum PropertyGroupId;
// Thirteen rows times three parameterised tests give 39 tests. A new row needs a distance at which
// the attack starts at once and does hit a car that stays put.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossAttackTest,
    testing::Values(Attack{"Butcher", Melee, 6.5f, {1, 0}}, Attack{"Butcher", Dash, 15, {1, 0}, 1.3f, {-1, -1}},
                    Attack{"Frank", Melee, 6.5f, {1, 0}}, Attack{"Frank", JumpAttack, 14, {1, 0}},
                    Attack{"Brainer", Rpg, 14, {1, 0}, 1.7f, {0, 1}},
                    Attack{"Brainer", Laser, 14, {1, 0}, 1.6f, {0, 1}}, Attack{"Goliath", Wave, 7, {1, 0}},
                    Attack{"Goliath", Bombs, 6, {1, -1}}, Attack{"Goliath", SpinningLaser, 10, {1, -1}},
                    Attack{"Goliath", Shotgun, 12, {1, 0}, 1.2f, {0, 1}}, Attack{"WreckingBall", MeleeAoe, 6, {1, -1}},
                    Attack{"WreckingBall", JumpAttack, 8, {1, -1}},
                    Attack{"WreckingBall", JustAGun, 14, {1, 0}, 1.4f, {0, 1}}),
    testing::PrintToStringParamName());

// The plan names the same boss twice, so that the second intro shows what the first fight left on
// it. Each row kills the boss at a different depth into its attack.
TEST_F(BossTest, ABossStruckDownInTheMiddleOfAnAttackComesBackWithoutItsMarksOrBeams) {
    // How long after its first mark the boss is struck down.
    const std::tuple<const char*, PropertyGroupId, float, double> attacks[] = {{"Butcher", Melee, 6.5f, 0},
                                                                               {"Butcher", Dash, 15, 0},
                                                                               {"Brainer", Laser, 12, 1.5},
                                                                               {"Goliath", SpinningLaser, 10, 2.5},
                                                                               {"WreckingBall", MeleeAoe, 6, 1}};
    for (const auto& [name, group, distance, after] : attacks) {
        SCOPED_TRACE(name + std::string(EnumName(group)));
        StartPlan({{name, 0}, {name, 0}});
        // Decals count while their object is active, but a beam must be enabled as well, so one
        // that is merely switched off is taken as gone.
        const auto marks = [] {
            const SceneObject& boss = Boss().Object();
            return std::ranges::count_if(boss.GetAllInChildren<GroundDecal>(),
                                         [](const GroundDecal* decal) { return decal->Object().IsActive(); }) +
                   std::ranges::count_if(boss.GetAllInChildren<LineRenderer>(), [](const LineRenderer* beam) {
                       return beam->Object().IsActive() && beam->IsEnabled();
                   });
        };
        // A boss may show marks at rest. This is the baseline that the attack has to exceed and
        // the next intro has to return to.
        const auto before = marks();
        const UAIAgentBoss* first = &Boss();
        KeepOnly(group);
        EnterArena({0, 0, -distance});
        ASSERT_TRUE(RunUntil([&] { return marks() > before; }, 5));
        RunFor(after);
        // Confirms that the attack is still showing something at the moment of the kill.
        ASSERT_GT(marks(), before);
        Boss().Health().Kill(DamageDealerType::Player);
        // The next fight's intro, with the same boss.
        ASSERT_TRUE(RunUntil([this] { return IsPaused() && FindActive<UAIAgentBoss>().size() == 1; }));
        // Only a reused boss can carry leftovers, so a new object here would make the last check
        // empty.
        ASSERT_EQ(&Boss(), first);
        RunFor(1);
        EXPECT_EQ(marks(), before);
        Relaunch();
    }
}

// No frame runs between the kill and the three checks, so the fight, the attack and its beams must
// all end inside the call to Kill.
TEST_F(BossTest, ABossStruckDownEndsItsFightAndItsAttackInTheFrameItFalls) {
    StartPlan({{"Brainer", 0}});
    const AttackBehaviour& laser = KeepOnly(Laser);
    EnterArena({0, 0, -12});
    const auto beams = [] {
        return std::ranges::count_if(Boss().Object().GetAllInChildren<LineRenderer>(), [](const LineRenderer* beam) {
            return beam->Object().IsActive() && beam->IsEnabled();
        });
    };
    ASSERT_TRUE(RunUntil([&] { return beams() > 0; }, 5));
    Boss().Health().Kill(DamageDealerType::Player);
    // The boss is still drawn in this frame, before its arena leaves.
    EXPECT_FALSE(Boss().IsFighting());
    EXPECT_TRUE(laser.CanBeInterrupt());
    EXPECT_EQ(beams(), 0);
}

TEST_F(BossTest, ABossBackForItsNextIntroStillMovesInIt) {
    StartPlan({{"Goliath", 0}, {"Goliath", 0}});
    // Compares the places of the boss's meshes half a second apart. The comparison is exact, so
    // movement of a single mesh is enough. Boss() is asked anew on each call, which lets the same
    // lambda serve both intros.
    const auto moves = [this] {
        const auto pose = [] {
            std::vector<Vec3> places;
            for (const MeshRenderer* mesh : Boss().Object().GetAllInChildren<MeshRenderer>())
                places.push_back(mesh->Object().Position());
            return places;
        };
        const std::vector<Vec3> before = pose();
        RunFor(0.5);
        return pose() != before;
    };
    EXPECT_TRUE(moves()) << "in its first intro";
    EnterArena({0, 0, -12});
    RunFor(2);
    Boss().Health().Kill(DamageDealerType::Player);
    ASSERT_TRUE(RunUntil([this] { return IsPaused() && FindActive<UAIAgentBoss>().size() == 1; }));
    EXPECT_TRUE(moves()) << "in its second intro";
}

// The sticks make three stands of 16 seconds and three drives of 2, 54 seconds in all, so that
// behaviours for a near, a far and a moving car get their turn. The added health blocks are there
// to let the car last that long.
TEST_F(BossTest, EveryBehaviourOfEveryBossOccursInItsFight) {
    for (const char* name : {"Butcher", "Frank", "Brainer", "Goliath", "WreckingBall"}) {
        SCOPED_TRACE(name);
        StartPlan({{name, 0}});
        Car().Health().AppendBlocks(1000);
        EnterArena({0, 0, -18});

        std::set<const UAIBehaviour*> seen;
        for (const Vec2& stick : {Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), Vec2(-1, 0), Vec2(1, -1), Vec2(0, 0)}) {
            Steer(stick);
            const double end = Time::Now() + (stick == Vec2(0) ? 16 : 2);
            // The comma expression notes the current behaviour at each check and then answers
            // whether the time is up. The set makes repeats harmless.
            RunUntil([&] { return seen.insert(Boss().CurrentBehaviour()), Time::Now() > end; }, 20);
        }
        for (const UAIBehaviour* behaviour : Boss().Object().GetAll<UAIBehaviour>())
            EXPECT_TRUE(seen.contains(behaviour)) << typeid(*behaviour).name();
        Relaunch();
    }
}

TEST_F(BossTest, BothKindsOfLaserSmashAPropInTheirWay) {
    for (const auto& [name, group] : {std::pair("Brainer", Laser), {"Goliath", SpinningLaser}}) {
        SCOPED_TRACE(name);
        StartPlan({{name, 0}});
        AttackBehaviour& attack = KeepOnly(group);
        EnterArena({0, 0, -12});
        // Created inactive so that it is in place before it becomes active. At 8.5 south of the
        // centre it stands between the boss and the car, which starts 12 south.
        SceneObject& object = SceneContainer().InstantiateInactive(content::Props::Sapling);
        object.SetPosition(Centre + Vec3(0, 0, -8.5f));
        object.SetActive(true);
        const auto& prop = object.Require<DestructibleObject>();
        RunFor(0.3);
        // Fails unless the attack is under way and the prop is still whole, so that its
        // destruction falls within the attack.
        ASSERT_FALSE(attack.CanBeInterrupt() || prop.IsDestructed());
        EXPECT_TRUE(RunUntil([&] { return prop.IsDestructed(); }));
        Relaunch();
    }
}

TEST_F(BossTest, LegsStayPlantedAndNeighboursNeverStepTogether) {
    StartPlan({{"WreckingBall", 0}});
    // Without attacks the boss does nothing but follow the car, which keeps the legs walking.
    for (AttackBehaviour* attack : Boss().Object().GetAll<AttackBehaviour>()) attack->SetEnabled(false);
    EnterArena({15, 0, -18});

    const std::vector<LegTarget*> legs = Boss().Object().GetAllInChildren<LegTarget>();
    for (int frame = 0; frame < 4 * Fps; ++frame) {
        RunFrames(1);
        for (size_t i = 0; i < legs.size(); ++i) {
            // The list is treated as a ring: the modulo pairs the last leg with the first. This
            // relies on the legs being listed in their order around the body.
            ASSERT_FALSE(legs[i]->IsMoving() && legs[(i + 1) % legs.size()]->IsMoving());
            if (!legs[i]->IsMoving()) ASSERT_NEAR(legs[i]->Object().Position().y, 0, 0.15f);
        }
    }
    // Guards the loop above: the walk must have been long, or planted feet would be no
    // achievement.
    EXPECT_GT(glm::distance(Boss().Object().Position(), Centre), 12);
    for (const LegTarget* leg : legs) EXPECT_LT(glm::distance(leg->Position(), Boss().Object().Position()), 6.5f);
}

TEST_F(BossTest, AMechBackForASecondFightStandsOnItsRestingFeet) {
    StartPlan({{"WreckingBall", 0}, {"WreckingBall", 0}});
    const UAIAgentBoss* first = &Boss();
    const std::vector<LegTarget*> legs = Boss().Object().GetAllInChildren<LegTarget>();
    ASSERT_FALSE(legs.empty());
    // Local positions leave out where the mech stands in the world, so poses from two fights can
    // be compared directly.
    const auto stance = [&] {
        std::vector<Vec3> feet;
        for (const LegTarget* leg : legs) feet.push_back(leg->Object().LocalPosition());
        return feet;
    };
    const std::vector<Vec3> rest = stance();

    // It walks after the car and turns with it, so that its feet are left all over the place under it.
    for (AttackBehaviour* attack : Boss().Object().GetAll<AttackBehaviour>()) attack->SetEnabled(false);
    EnterArena({15, 0, -18});
    const Quat facing = Boss().Object().Rotation();
    RunFor(2);
    Steer({-1, 1});
    RunFor(2);
    ASSERT_GT(glm::distance(Boss().Object().Position(), Centre), 5);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign means nothing, hence the absolute value. Below 0.98 means a turn of more than about
    // 23 degrees.
    ASSERT_LT(std::abs(glm::dot(facing, Boss().Object().Rotation())), 0.98f);
    float drift = 0;
    for (size_t i = 0; i < legs.size(); ++i) drift = std::max(drift, glm::distance(stance()[i], rest[i]));
    // Shows that the feet really left their resting places, so that finding them there later means
    // they were put back.
    ASSERT_GT(drift, 0.3f);
    Steer({0, 0});
    Boss().Health().Kill(DamageDealerType::Player);

    ASSERT_TRUE(RunUntil([this] { return IsPaused() && FindActive<UAIAgentBoss>().size() == 1; }));
    ASSERT_EQ(&Boss(), first);
    // The frame is run in the loop's last clause, so the first look comes before any further
    // frame, when feet not yet put back would still be seen.
    for (int frame = 0; frame < 3; ++frame, RunFrames(1)) {
        const std::vector<Vec3> feet = stance();
        for (size_t i = 0; i < legs.size(); ++i) EXPECT_LT(glm::distance(feet[i], rest[i]), 0.05f) << "leg " << i;
    }
}

}  // namespace
}  // namespace app
