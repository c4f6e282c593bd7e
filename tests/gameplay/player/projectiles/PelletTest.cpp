#include "gameplay/player/guns/GunTest.h"
#include "gameplay/player/projectiles/ShotgunProjectile.h"

namespace app {
namespace {

using Id = PropertyGroupId;

/// Single pellets with the car's shotgun values, shot along the z axis onto a target to the side of the car.
class PelletTest : public GunTest {
protected:
    static constexpr Vec3 Aim{20, 1, 0};

    void SetUp() override {
        GunTest::SetUp();
        Template::Define("Pellet", [](SceneObject& root) { root.Add<ShotgunProjectile>({}); });
        Arm(Id::Shotgun);
        GroupOf(Id::Shotgun).Deactivate();
        Watch(Aim - Axis::Up);
    }

    /// The damage of a pellet that flew that far.
    float HitFrom(float distance) {
        Hits.clear();
        SceneObject& muzzle = SceneObject::Create("Muzzle");
        muzzle.SetPosition(Aim - Axis::Forward * distance);
        auto& pellet = Resolve<ISceneObjectPool>().Get<BaseProjectile>("Pellet");
        pellet.Object().SetActive(true);
        pellet.Setup(Aim, pellet.ReturnUnder("Pellet"), GroupOf(Id::Shotgun), muzzle, Layers::Enemy,
                     DamageDealerType::Player);
        RunFor(2);
        return Hits.size() == 1 ? Hits.front().Damage : 0;
    }
};

TEST_F(PelletTest, DealsItsFarDamageOnlyWhenItFlewFartherThanItsRadius) {
    const PropertyGroup& shotgun = GroupOf(Id::Shotgun);
    const float radius = shotgun.Get<float>(PropertyId::ExtraDamageRadius);
    const float plain = HitFrom(radius - 1);
    ASSERT_GT(plain, 0);
    EXPECT_FLOAT_EQ(HitFrom(radius), plain);
    EXPECT_FLOAT_EQ(HitFrom(radius + 1), plain * shotgun.Get<float>(PropertyId::ExtraDamage));
}

}  // namespace
}  // namespace app
