#include "foundation/math/VectorOps.h"
#include "support/BossTest.h"

namespace app {
namespace {

using enum PropertyGroupId;

/// A parked car in the way of one attack, and every blow that reaches it.
class BossBlowsTest : public BossTest {
protected:
    struct Blow {
        double At;
        float Damage;
        Vec3 Car;
        Vec3 Boss;
    };

    /// The car stands that far south of the boss, which has only this attack and has just begun it.
    AttackBehaviour& Face(const char* boss, PropertyGroupId group, float distance) {
        StartPlan({{boss, 0}});
        AttackBehaviour& attack = KeepOnly(group);
        Car().Health().Damaged.Subscribe(this, [this](float damage) {
            Blows.push_back({Time::Now(), damage, Car().Object().Position(), Boss().Object().Position()});
        });
        EnterArena({0, 0, -distance});
        EXPECT_TRUE(RunUntil([&] { return !attack.CanBeInterrupt(); }, 0.2));
        Begun = Time::Now();
        return attack;
    }

    void SitThrough(const AttackBehaviour& attack) {
        ASSERT_TRUE(RunUntil([&] { return attack.CanBeInterrupt(); }, 20));
    }

    float Value(PropertyGroupId group, PropertyId id) const {
        return Boss().GetEntity().GetPropertyGroup(group).Get<float>(id);
    }

    std::vector<Blow> Blows;
    double Begun = 0;
};

TEST_F(BossBlowsTest, TheLaserBurnsOncePerBeatFromTheMomentItFires) {
    const AttackBehaviour& laser = Face("Brainer", Laser, 12);
    SitThrough(laser);
    const float beat = Value(Laser, PropertyId::Delay);
    const float charge = Value(Laser, PropertyId::PrepareDuration);
    const float firing = Value(Laser, PropertyId::Duration) - charge;

    ASSERT_FALSE(Blows.empty());
    EXPECT_NEAR(Blows.front().At - Begun, charge, 0.1);
    EXPECT_NEAR(static_cast<float>(Blows.size()), firing / beat, 1);
    for (size_t i = 1; i < Blows.size(); ++i) {
        EXPECT_NEAR(Blows[i].At - Blows[i - 1].At, beat, 0.03) << "blow " << i;
        EXPECT_EQ(Blows[i].Damage, Value(Laser, PropertyId::Damage));
    }
}

TEST_F(BossBlowsTest, TheDashThrowsTheCarOffAlongItsWay) {
    const AttackBehaviour& dash = Face("Butcher", Dash, 15);
    ASSERT_TRUE(RunUntil([this] { return !Blows.empty(); }, 5));
    const Blow blow = Blows.front();
    EXPECT_EQ(blow.Damage, Value(Dash, PropertyId::Damage));
    RunFor(Value(Dash, PropertyId::ProjectileActivityDuration));

    const Vec3 away = Normalized(VectorOps::WithY(blow.Car - blow.Boss, 0));
    const Vec3 thrown = Car().Object().Position() - blow.Car;
    EXPECT_GT(glm::dot(thrown, away), 2) << glm::length(thrown);
    SitThrough(dash);
    EXPECT_EQ(Blows.size(), 1);
}

}  // namespace
}  // namespace app
