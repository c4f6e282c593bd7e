#include "engine/render/MeshRenderer.h"
#include "gameplay/player/area/BombBehaviour.h"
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

TEST_F(RaceTest, ABombDropsFromOnHighWithABounceAndSwellsToItsSize) {
    StartQuietRace();
    Do("grant Bombs");
    ASSERT_TRUE(RunUntil([] { return !FindActive<BombBehaviour>().empty(); }));
    const SceneObject& body = *FindActive<BombBehaviour>().at(0)->Object().Find("Fuse")->Parent();
    std::vector<float> heights, scales;
    for (int frame = 0; frame < 30; ++frame) {
        heights.push_back(body.LocalPosition().y);
        scales.push_back(body.LocalScale().x);
        RunFrames(1);
    }
    // From two and a half metres up to the ground, a hop of a sixth of that, and at rest.
    EXPECT_FLOAT_EQ(heights.front(), 2.5f);
    const auto landing = std::ranges::min_element(heights.begin(), heights.begin() + 15);
    EXPECT_LT(*landing, 0.05f);
    EXPECT_NEAR(*std::max_element(landing, heights.end()), 0.375f, 0.03f);
    EXPECT_EQ(heights.back(), 0);
    // From a fifth of its size, over its size and back.
    EXPECT_FLOAT_EQ(scales.front(), 0.2f);
    EXPECT_NEAR(std::ranges::max(scales), 1.15f, 0.02f);
    EXPECT_EQ(scales.back(), 1);
}

}  // namespace
}  // namespace app
