#include "engine/render/MeshRenderer.h"
#include "gameplay/player/area/ChainsView.h"
#include "support/RaceTest.h"

namespace app {
namespace {

TEST_F(RaceTest, AtRestTheBallAndChainHangsStraightBehindTheCarsBack) {
    StartQuietRace();
    Do("grant Chains");
    RunFor(4);
    const SceneObject& chain = FindActive<ChainsView>().at(0)->Object();
    const SceneObject& car = Car().Object();
    ASSERT_EQ(chain.Children().size(), 4u) << "three links and the ball";
    float behind = -1.9f;
    for (const SceneObject* piece : chain.Children()) {
        const Vec3 local = car.InverseTransformPoint(piece->Position());
        EXPECT_NEAR(local.x, 0, 0.05f);
        EXPECT_TRUE(piece->GetInChildren<MeshRenderer>()) << "each piece is seen";
        EXPECT_LT(local.z, behind) << "each piece behind the last, from the car's back";
        behind = local.z;
    }
    const Vec3 ball = car.InverseTransformPoint(chain.Children().back()->Position());
    EXPECT_NEAR(ball.y, 1.15f, 0.1f) << "on the ground";
    EXPECT_LT(ball.z, -4.5f);
}

}  // namespace
}  // namespace app
