#include "gameplay/enemies/CarEnemy.h"

#include "engine/physics/Collider.h"
#include "gameplay/run/props/NonDestructibleObject.h"
#include "support/EnemyTest.h"

namespace app {
namespace {

using CarEnemyTest = EnemyTest;

TEST_F(CarEnemyTest, TheBuggyRamsAParkedCarAndHoldsStillInAPause) {
    const auto& buggy = Spawn<CarEnemy>("Buggy", {25, 0, 5});
    RunFor(1);
    Pause().Pause();
    const Vec3 paused = buggy.Object().Position();
    RunFor(1);
    EXPECT_EQ(buggy.Object().Position(), paused);
    Pause().Continue();
    EXPECT_TRUE(RunUntil([&] { return CarDamage() > 0; }));
}

TEST_F(CarEnemyTest, TheGunTruckCirclesAParkedCarClockwiseAndShellsIt) {
    Car().Health().Damaged.Subscribe(this, [this] { Car().Health().AppendNormalized(1); });
    int hits = 0;
    Car().Health().Damaged.Subscribe(this, [&] { ++hits; });
    const auto& truck = Spawn<CarEnemy>("GunTruck", {0, 0, 25});
    RunFor(5);

    float turned = 0;
    for (int frame = 0; frame < 10 * Fps; ++frame) {
        const Vec3 before = truck.Object().Position() - Car().Object().Position();
        RunFrames(1);
        const Vec3 fromCar = truck.Object().Position() - Car().Object().Position();
        turned += SignedAngle(before, fromCar, Axis::Up);
        ASSERT_LT(Angle(truck.Object().Find("Turret")->Forward(), -fromCar), 15);
        ASSERT_LT(DistanceToCar(truck), 18);
    }
    EXPECT_GT(turned, 360);
    EXPECT_GE(hits, 6);
}

TEST_F(CarEnemyTest, ASolidPropBesideItComesBeforeThePlayer) {
    SceneObject& prop = SceneObject::Create("Prop");
    prop.SetLayer(Layers::Obstacle);
    prop.SetPosition(Car().Object().Position() + Vec3(0, 0, 10));
    prop.Add<SphereCollider>({.Radius = 6, .IsTrigger = true});
    prop.Add<NonDestructibleObject>({});
    SceneContainer().Inject(prop);

    const auto& buggy = Spawn<CarEnemy>("Buggy", {0, 0, 12});
    RunFor(1);
    EXPECT_GT(DistanceToCar(buggy), 15);
    EXPECT_LT(Angle(buggy.Object().Forward(), Axis::Forward), 5);
}

TEST_F(CarEnemyTest, ATruckThatDiesInMidVolleyLeavesNoWarningOrExplosionBehind) {
    const auto count = [](std::string_view name) {
        return std::ranges::count_if(FindAll<ParticleSystem>(), [&](const Component* effect) {
            return effect->Object().IsActive() && effect->Object().Name().ends_with(name);
        });
    };
    auto& truck = Spawn<CarEnemy>("GunTruck", {0, 0, 15});
    ASSERT_TRUE(RunUntil([&] { return count("ShellWarning") > 1; }));
    truck.KillInstantly(true, DamageDealerType::Player);
    EXPECT_EQ(count("CarExplosion"), 1);
    RunFor(4);
    EXPECT_EQ(count("ShellWarning") + count("CarExplosion"), 0);
}

}  // namespace
}  // namespace app
