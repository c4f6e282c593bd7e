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
        ASSERT_GT(shortest, 2);
        const auto attacksWithin = [&](double seconds) {
            return RunUntil([&] { return !attack.CanBeInterrupt(); }, seconds);
        };

        EnterArena({0, 0, 1 - shortest});
        EXPECT_FALSE(attacksWithin(1.5)) << "a car " << shortest - 1 << " m away";
        Car().Object().SetPosition(Centre + Vec3(0, 0, -1 - shortest));
        EXPECT_TRUE(attacksWithin(0.2)) << "a car " << shortest + 1 << " m away";
        Relaunch();
    }
}

}  // namespace
}  // namespace app
