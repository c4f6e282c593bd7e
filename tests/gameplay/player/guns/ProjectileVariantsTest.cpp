/*
 * Fires single projectiles, without a gun, at soldiers that stand still, and checks how each kind
 * deals damage, bounces, forks and weaves. SetUp defines the templates, Arm builds the numbers
 * they read, Target places a soldier and Fire launches a shot, so Arm has to come before Fire,
 * which reads the entity that Arm creates. Arrivals counts the callbacks of fired shots.
 */
#include "engine/physics/Rigidbody.h"
#include "gameplay/player/projectiles/ElectricGunProjectile.h"
#include "gameplay/player/projectiles/ShotgunProjectile.h"
#include "gameplay/player/projectiles/ZigzagFlightCommonProjectile.h"
#include "model/entity/config/EntityLoader.h"
#include "support/EnemyTest.h"

namespace app {
namespace {

class ProjectileVariantsTest : public EnemyTest {
protected:
    /// Far from the car, which the targets do not walk towards.
    static inline const Vec3 Range{20, 0, 0};

    void SetUp() override {
        EnemyTest::SetUp();
        Template::Define("Pellet", [](SceneObject& root) { root.Add<ShotgunProjectile>({}); });
        Template::Define("Zigzag", [](SceneObject& root) {
            root.Add<ZigzagFlightCommonProjectile>({.ZigzagIterationDistance = 2, .XOffset = 0.5f});
        });
        // This template alone gets a body and a trigger sphere here, so that the bolt can report
        // touching a target.
        Template::Define("Bolt", [](SceneObject& root) {
            root.SetLayer(Layers::PlayerProjectile);
            root.Add<Rigidbody>({.IsKinematic = true});
            root.Add<SphereCollider>({.Radius = 0.1f, .IsTrigger = true});
            root.Add<ElectricGunProjectile>({});
        });
    }

    // The number of ricochets is passed as ProjectileActivityDuration and that of forks as
    // SubProjectilesCount. The doubled braces are literal ones for fmt; the two plain pairs take
    // the arguments.
    void Arm(int ricochets = 0, int forks = 0) {
        const std::string json = fmt::format(R"({{"Groups": {{"JustAGun": {{"Properties": {{
            "Damage": 1, "Speed": 10, "ProjectileExplosionRadius": 0.3, "ExtraDamageRadius": 5, "ExtraDamage": 3,
            "ProjectileActivityDuration": {}, "ProjectileTriggerRadius": 4, "SubProjectilesCount": {}, "Template": "Bolt"
            }}}}}}}})",
                                             ricochets, forks);
        _config = ReadEntityConfig(Json::Parse(json), "Gun");
        _gun.emplace(_config);
    }

    Health& Target(const Vec3& position) {
        Enemy& soldier = Spawn("Shambler", Range + position, 30);
        // With no speed the soldier stays where it was put, so the distances in the tests hold.
        soldier.SetMovementSpeedMultiplier(0);
        return soldier.GetHealth();
    }

    /// Shoots along +z at chest height.
    BaseProjectile& Fire(const Template& source, float from, float to) {
        RunFor(0.6);
        const Vec3 origin = Car().Object().Position() + Range + Axis::Up;
        SceneObject& muzzle = SceneObject::Create("Muzzle");
        muzzle.SetPosition(origin + Axis::Forward * from);
        auto& pool = Resolve<ISceneObjectPool>();
        auto& projectile = pool.Get<BaseProjectile>(source);
        projectile.Object().SetActive(true);
        // The callback runs after Fire has returned, so it keeps its own copy of the template,
        // which may have been a temporary. The pool and the projectile are captured as references
        // to objects that live on.
        const auto onArrived = [this, &pool, &projectile, source] {
            ++Arrivals;
            pool.Return(projectile, source);
        };
        projectile.Setup(origin + Axis::Forward * to, onArrived, _gun->GetPropertyGroup(PropertyGroupId::JustAGun),
                         muzzle, Layers::Enemy, DamageDealerType::Player);
        return projectile;
    }

    // Bolts resting in the pool are found too, and the fork test counts on that.
    static std::vector<ElectricGunProjectile*> Bolts() { return FindAll<ElectricGunProjectile>(); }

    int Arrivals = 0;

private:
    // Declared before the entity built from it, so it is destroyed after it.
    EntityConfig _config;
    std::optional<Entity> _gun;
};

TEST_F(ProjectileVariantsTest, APelletsDamageIsMultipliedBeyondItsRadius) {
    Arm();
    Health& target = Target({});
    // The extra radius is 5: a shot from 6 away does 1 * 3 damage, one from 4 away does the plain
    // 1.
    for (const auto [distance, damage] : {std::pair{6.f, 3.f}, {4.f, 1.f}}) {
        Fire("Pellet", -distance, 0);
        RunFor(1);
        EXPECT_NEAR(LostHealth(target), damage, 1e-3);
        // The health is filled up again, so the second loss is measured from the full amount.
        target.AppendNormalized(1);
    }
}

TEST_F(ProjectileVariantsTest, ADeactivatedShotHurtsNothingAndCallsBackOnce) {
    Arm();
    const Health& target = Target({});
    for (const char* kind : {"Pellet", "Bolt"}) {
        Fire(kind, -4, 0).Deactivate();
        RunFor(1);
        EXPECT_EQ(LostHealth(target), 0) << kind;
        // Reads the count and sets it back to 0 for the next kind. Two callbacks would also return
        // the same shot to the pool twice.
        EXPECT_EQ(std::exchange(Arrivals, 0), 1) << kind;
    }
}

TEST_F(ProjectileVariantsTest, ABoltBouncesOnceMoreThanItsCount) {
    Arm(0);
    // The soldiers stand 3 apart, within the trigger radius of 4, so the third is in reach from
    // the second. What spares it is the count: 0 allows one bounce.
    const Health &first = Target({}), &second = Target({3, 0, 0}), &third = Target({6, 0, 0});
    Fire("Bolt", -4, 0);
    RunFor(2);
    EXPECT_NEAR(LostHealth(first), 1, 1e-3);
    EXPECT_NEAR(LostHealth(second), 1, 1e-3);
    EXPECT_EQ(LostHealth(third), 0);
    EXPECT_EQ(Arrivals, 1);
}

TEST_F(ProjectileVariantsTest, ForksInADenseCrowdAreBoundedAndAllReturn) {
    Arm(5, 4);
    // A grid of seven by seven, 1.5 apart: x runs from -4.5 to 4.5 and z from 0 to 9.
    for (int i = 0; i < 49; ++i) Target(Vec3(i % 7 - 3, 0, i / 7) * 1.5f);
    Fire("Bolt", -4, 0);
    RunFor(5);
    EXPECT_GT(Bolts().size(), 4);
    // The shot itself is the 1, and its forks may add no more than the limit, however many targets
    // are near.
    EXPECT_LE(Bolts().size(), 1 + ElectricGunProjectile::MaxForksPerShot);
    for (const Component* bolt : Bolts()) EXPECT_FALSE(bolt->Object().IsActive());
    // The forks come back without calling this callback, which belongs to the fired bolt.
    EXPECT_EQ(Arrivals, 1);
}

TEST_F(ProjectileVariantsTest, AZigzagWeavesToOneSideOfItsPath) {
    Arm();
    const SceneObject& rocket = Fire("Zigzag", 0, 12).Object();
    const float path = rocket.Position().x;
    // At speed 10 each step of 0.2 seconds covers 2 units, one zigzag leg, so the samples fall on
    // the turning points. The last is at 8 of the 12 units, with the shot still in flight.
    for (const float side : {1.f, 0.f, 1.f, 0.f}) {
        RunFor(0.2);
        EXPECT_NEAR(rocket.Position().x - path, side, 0.1);
    }
}

}  // namespace
}  // namespace app
