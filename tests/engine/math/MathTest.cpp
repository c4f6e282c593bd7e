#include <gmock/gmock.h>
#include "engine/math/Curve.h"
#include "engine/math/Vectors.h"

namespace engine {
namespace {

TEST(CurveTest, ALineJoinsItsKeysAndASmoothOneNeitherOvershootsNorBends) {
    const Curve line{{0, 0}, {1, 2}, {3, 0}};
    const Curve smooth = Curve::Smooth({{0, 0}, {1, 1}, {2, 3}});
    const Curve peak = Curve::Smooth({{0, 0}, {1, 1}, {2, 0}});
    const std::tuple<const Curve*, float, float> cases[] = {
        {&line, -1, 0},  {&line, 0.5f, 1},         {&line, 2, 1},      {&line, 4, 0},         {&smooth, 0.5f, 0.4583f},
        {&smooth, 1, 1}, {&smooth, 1.5f, 1.9167f}, {&smooth, 2.5f, 3}, {&peak, 0.5f, 0.625f}, {&peak, 1.5f, 0.625f}};
    for (const auto& [curve, time, value] : cases) EXPECT_NEAR(curve->Evaluate(time), value, 1e-4f) << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(VectorsTest, StepsAndAnglesTakeTheShortWay) {
    const std::tuple<float, float, float, float> moves[] = {{0, 10, 3, 3}, {10, 0, 3, 7}, {0, 2, 3, 2}, {5, -5, 4, 1}};
    for (const auto& [from, to, step, expected] : moves) EXPECT_FLOAT_EQ(MoveTowards(from, to, step), expected);
    const std::tuple<float, float, float> turns[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {-720, 90, 90}};
    for (const auto& [from, to, expected] : turns) EXPECT_FLOAT_EQ(DeltaAngle(from, to), expected) << from;
    EXPECT_NEAR(YawOf({0, -1}), 180, 1e-4f);
    EXPECT_NEAR(glm::distance(DirectionOfYaw(90), Vec2(1, 0)), 0, 1e-6f);
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-4f);
    EXPECT_NEAR(SignedAngle(Axis::Right, Axis::Forward, Axis::Up), -90, 1e-4f);
    EXPECT_FLOAT_EQ(InverseLerp(2, 6, 5), 0.75f);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
}

TEST(VectorsTest, EulerAnglesGiveTheRotationBackEvenLookingStraightUpOrDown) {
    const Vec3 angles[] = {{10, 20, 30}, {90, 40, 0}, {270, 120, 0}, {0, 300, 350}};
    for (const Vec3& degrees : angles) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(degrees)), degrees), 0.05f)
            << degrees.x << ", " << degrees.y << ", " << degrees.z;
    }
    const Quat opposite = FromToRotation(Axis::Forward, -Axis::Forward);
    EXPECT_LT(glm::distance(opposite * Axis::Forward, -Axis::Forward), 1e-5f);
    const Quat up = LookRotation(Axis::Up, Axis::Up);
    EXPECT_LT(glm::distance(up * Axis::Forward, Axis::Up), 1e-5f);
    EXPECT_NEAR(Angle(NoRotation, RotateTowards(NoRotation, Euler(0, 90, 0), 30)), 30, 1e-3f);
}

}  // namespace
}  // namespace engine
