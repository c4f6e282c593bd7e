/*
 * Checks which enemy the detector prefers, and how a projectile flies, bursts and reports its
 * arrival. Fire builds a shot from the fixture's own gun entity, and the shot raises Arrivals
 * through its callback. The harm done is then read from the health the targets have left.
 */
#include "gameplay/player/detection/SphereObjectsDetector.h"
#include "gameplay/projectiles/CommonProjectile.h"
#include "model/entity/config/EntityLoader.h"
#include "support/CarTest.h"

namespace app {
namespace {

class TargetingTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        // Health is compared exactly below, so the car must add no hits of its own.
        Disarm();
    }

    SphereObjectsDetector& Detector() const { return Car().Object().Require<SphereObjectsDetector>(); }
    const SceneObject* BestTarget(float radius) const {
        std::array<Ref<Collider>, 2> slots;
        // A result other than 2 counts as no target, and the target is taken from the second slot.
        return Detector().TryGetSorted(radius, slots) == 2 ? &slots[1]->Object() : nullptr;
    }

    /// A shot from above the car, which flies 10 units a second and deals 5 within 3 units.
    CommonProjectile& Fire(const Vec3& target, bool hasCollider = false) {
        SceneObject& object = SceneObject::Create("Shot");
        object.SetLayer(Layers::PlayerProjectile);
        if (hasCollider) {
            object.Add<Rigidbody>({.IsKinematic = true});
            object.Add<SphereCollider>({.IsTrigger = true});
        }
        auto& shot = object.Add<CommonProjectile>({});
        SceneContainer().Inject(object);
        shot.Setup(
            target, [this] { ++Arrivals; }, _gun.GetPropertyGroup(PropertyGroupId::Rpg), *Car().Object().Find("Centre"),
            Layers::Enemy, DamageDealerType::Player);
        return shot;
    }

    int Arrivals = 0;

private:
    // Declared before _gun, because members are built in order of declaration and _gun is
    // constructed from it.
    EntityConfig _gunConfig = ReadEntityConfig(
        Json::Parse(
            R"({"Groups": {"Rpg": {"Properties": {"Speed": 10, "Damage": 5, "ProjectileExplosionRadius": 3}}}})"),
        "gun");
    Entity _gun{_gunConfig};
};

TEST_F(TargetingTest, TheBestTargetIsTheMostImportantAndThenTheNearest) {
    EXPECT_EQ(BestTarget(10), nullptr);
    Health& far = AddTarget({0, 0, 8});
    Health& near = AddTarget({5, 0, 0});
    RunFor(0.2);
    EXPECT_EQ(BestTarget(10), &near.Object());

    Health& boss = AddTarget({0, 0, -60}, 1000, 1);
    EXPECT_EQ(BestTarget(70), &boss.Object());
    // The boss stands 60 away and still outranks the two nearer targets, so a range of 10 yields
    // no target at all, although the detector counts both of them within it.
    EXPECT_EQ(BestTarget(10), nullptr);
    std::array<Ref<Collider>, 2> inRadius;
    EXPECT_EQ(Detector().GetAllInRadius(10, inRadius), 2);

    boss.Object().Destroy();
    near.Kill(DamageDealerType::Player);
    EXPECT_EQ(BestTarget(10), &far.Object());
    far.Kill(DamageDealerType::Player);
    EXPECT_EQ(BestTarget(10), nullptr);
}

TEST_F(TargetingTest, AShotHoldsThroughAPauseAndHitsAtMostTen) {
    std::vector<Health*> crowd;
    // The twelve stand from x = -1 to 1.2, all within 1.6 of the target point and so well inside
    // the blast radius of 3.
    for (int i = 0; i < 12; ++i) crowd.push_back(&AddTarget({0.2f * i - 1, 0, 20}, 100));
    const SceneObject& shot = Fire({0, 1, 20}).Object();
    RunFor(1);
    Pause().Pause();
    RunFor(3);
    EXPECT_NEAR(shot.Position().z, 10, 0.3f);
    Pause().Continue();
    // One second before the pause and 0.9 after it make 19 of the 20 units; the next 0.2 seconds
    // complete the flight.
    RunFor(0.9);
    EXPECT_EQ(Arrivals, 0);
    RunFor(0.2);
    EXPECT_EQ(Arrivals, 1);
    EXPECT_EQ(std::ranges::count(crowd, 95, &Health::CurrentHealth), 10);
}

TEST_F(TargetingTest, AShotThatTouchesSeveralEnemiesExplodesOnceAndADeactivatedOneHarmsNone) {
    const Health& left = AddTarget({-0.4f, 0, 10}, 100);
    AddTarget({0.4f, 0, 10}, 100);
    const SceneObject& shot = Fire({0, 1, 20}, true).Object();
    Fire({0, 1, 10}).Deactivate();
    RunFor(3);
    // Both shots report an arrival, the deactivated one too, yet the left enemy has lost 5 just
    // once.
    EXPECT_EQ(Arrivals, 2);
    EXPECT_EQ(left.CurrentHealth(), 95);
    EXPECT_NEAR(shot.Position().z, 9.3f, 0.4f);
}

}  // namespace
}  // namespace app
