/*
 * Checks that a boss begins an attack only while the car is within that attack's cast radius, and
 * that a boss met twice can attack at once in the second fight. Each round starts a plan, picks
 * one attack through KeepOnly and then places the car relative to the arena's centre. An attack
 * counts as begun once CanBeInterrupt turns false. Each round ends in Relaunch, before the next
 * StartPlan.
 */
#include "support/BossTest.h"

namespace app {
namespace {

using enum PropertyGroupId;

TEST_F(BossTest, AnAttackThatBeginsFurtherOffWaitsForACarThatIsTooNear) {
    const std::pair<const char*, PropertyGroupId> attacks[] = {
        {"Butcher", Dash}, {"Frank", JumpAttack}, {"Brainer", Laser}, {"Goliath", Shotgun}, {"WreckingBall", JustAGun}};
    for (const auto& [name, group] : attacks) {
        SCOPED_TRACE(name);
        StartPlan({{name, 0}});
        AttackBehaviour& attack = KeepOnly(group);
        const float shortest = Boss().GetEntity().GetPropertyGroup(group).Get<Vec2>(PropertyId::CastRadius).x;
        // Keeps the near spot below more than 1 m from the centre.
        ASSERT_GT(shortest, 2);
        const auto attacksWithin = [&](double seconds) {
            return RunUntil([&] { return !attack.CanBeInterrupt(); }, seconds);
        };

        // With a shortest reach of 5, z is -4, 1 m too near; the later move to -6 puts the car 1 m
        // inside the range.
        EnterArena({0, 0, 1 - shortest});
        EXPECT_FALSE(attacksWithin(1.5)) << "a car " << shortest - 1 << " m away";
        Car().Object().SetPosition(Centre + Vec3(0, 0, -1 - shortest));
        // The short limit shows that distance alone held the attack back, not a delay still
        // running.
        EXPECT_TRUE(attacksWithin(0.2)) << "a car " << shortest + 1 << " m away";
        Relaunch();
    }
}

TEST_F(BossTest, AnAttackWaitsForACarThatIsBeyondItsReach) {
    const std::pair<const char*, PropertyGroupId> attacks[] = {{"Brainer", Laser},
                                                               {"Goliath", SpinningLaser},
                                                               {"Goliath", Wave},
                                                               {"WreckingBall", MeleeAoe},
                                                               {"WreckingBall", JumpAttack}};
    for (const auto& [name, group] : attacks) {
        SCOPED_TRACE(name);
        StartPlan({{name, 0}});
        AttackBehaviour& attack = KeepOnly(group);
        const float furthest = Boss().GetEntity().GetPropertyGroup(group).Get<Vec2>(PropertyId::CastRadius).y;
        // The car's first spot, 1 m past the reach, must stay over 2 m short of HalfDepth.
        ASSERT_LT(furthest + 1, HalfDepth - 2);
        EnterArena({0, 0, -1 - furthest});
        EXPECT_FALSE(RunUntil([&] { return !attack.CanBeInterrupt(); }, 1.5)) << "a car " << furthest + 1 << " m away";
        Car().Object().SetPosition(Centre + Vec3(0, 0, 1 - furthest));
        EXPECT_TRUE(RunUntil([&] { return !attack.CanBeInterrupt(); }, 0.2)) << "a car " << furthest - 1 << " m away";
        Relaunch();
    }
}

TEST_F(BossTest, ABossComesBackForItsNextFightWithItsAttackReady) {
    // Its last fight was won long before the cooldown was over, or the plan moved on in a pause in the middle of it.
    for (const bool isStoppedInAPause : {false, true}) {
        SCOPED_TRACE(isStoppedInAPause ? "stopped in a pause" : "won");
        StartPlan({{"Goliath", 0}, {"Goliath", 0}});
        Car().Health().AppendBlocks(100);
        for (const int fight : {1, 2}) {
            SCOPED_TRACE(fight);
            ASSERT_TRUE(RunUntil([this] { return IsPaused(); }));
            const AttackBehaviour& attack = KeepOnly(SpinningLaser);
            EnterArena({0, 0, -10});
            EXPECT_TRUE(RunUntil([&] { return !attack.CanBeInterrupt(); }, 0.2));
            // Here the attack has begun but not ended, and the continue skips the kill, so fight 1
            // ends by GoToNextPart alone.
            if (isStoppedInAPause && fight == 1) {
                Pause().Pause();
                Race().GameMaster()->GoToNextPart();
                Pause().Continue();
                continue;
            }
            // The attack must run to its end before the kill, so the next fight follows a
            // completed attack.
            ASSERT_TRUE(RunUntil([&] { return attack.CanBeInterrupt(); }, 20));
            Boss().Health().Kill(DamageDealerType::Player);
        }
        Relaunch();
    }
}

}  // namespace
}  // namespace app
