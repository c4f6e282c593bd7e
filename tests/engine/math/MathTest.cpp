/*
 * Checks curves, angle and rotation helpers and random draws against values worked out by hand.
 * Most cases sit where a formula is likely to break: outside a curve's keys, across the 360-degree
 * seam, at directions that are zero, opposite or parallel, and at the ends of a range.
 */
#include <gmock/gmock.h>
#include "engine/core/Random.h"
#include "engine/math/Curve.h"
#include "engine/math/Vectors.h"

namespace engine {
namespace {

TEST(CurveTest, ALineJoinsItsKeysAndASmoothOneNeitherOvershootsNorBends) {
    const Curve line{{0, 0}, {1, 2}, {3, 0}};
    const Curve smooth = Curve::Smooth({{0, 0}, {1, 1}, {2, 3}});
    const Curve peak = Curve::Smooth({{0, 0}, {1, 1}, {2, 0}});
    // Times outside the keys take the nearest key's value. The smooth values fit a cubic whose
    // slope at a middle key is the harmonic mean of its neighbours' slopes: 1 and 2 give 4/3, so
    // at 0.5 the height is 0.5 + (1 - 4/3) / 8 = 0.4583. At the peak the slopes change sign and
    // the middle one is 0, so the curve does not rise above 1.
    const std::tuple<const Curve*, float, float> cases[] = {
        {&line, -1, 0},  {&line, 0.5f, 1},         {&line, 2, 1},      {&line, 4, 0},         {&smooth, 0.5f, 0.4583f},
        {&smooth, 1, 1}, {&smooth, 1.5f, 1.9167f}, {&smooth, 2.5f, 3}, {&peak, 0.5f, 0.625f}, {&peak, 1.5f, 0.625f}};
    for (const auto& [curve, time, value] : cases) EXPECT_NEAR(curve->Evaluate(time), value, 1e-4f) << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(VectorsTest, StepsAndAnglesTakeTheShortWay) {
    const std::tuple<float, float, float, float> moves[] = {{0, 10, 3, 3}, {10, 0, 3, 7}, {0, 2, 3, 2}, {5, -5, 4, 1}};
    for (const auto& [from, to, step, expected] : moves) EXPECT_FLOAT_EQ(MoveTowards(from, to, step), expected);
    // Half a turn comes out as plus 180, and whole turns drop out: from -720 to 90 is 90.
    const std::tuple<float, float, float> turns[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {-720, 90, 90}};
    for (const auto& [from, to, expected] : turns) EXPECT_FLOAT_EQ(DeltaAngle(from, to), expected) << from;
    EXPECT_NEAR(YawOf({0, -1}), 180, 1e-4f);
    EXPECT_NEAR(glm::distance(DirectionOfYaw(90), Vec2(1, 0)), 0, 1e-6f);
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-4f);
    EXPECT_NEAR(SignedAngle(Axis::Right, Axis::Forward, Axis::Up), -90, 1e-4f);
    EXPECT_EQ(Angle(Vec3(0), Axis::Up), 0) << "no direction, no angle";
    EXPECT_FLOAT_EQ(InverseLerp(2, 6, 5), 0.75f);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
}

TEST(VectorsTest, EulerAnglesGiveTheRotationBackEvenLookingStraightUpOrDown) {
    // At a pitch of 90 or 270, yaw and roll turn about the same line, so many triples give one
    // rotation. Those cases have a roll of 0, the form that EulerAngles gives back.
    const Vec3 angles[] = {{10, 20, 30}, {90, 40, 0}, {270, 120, 0}, {0, 300, 350}};
    for (const Vec3& degrees : angles) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(degrees)), degrees), 0.05f)
            << degrees.x << ", " << degrees.y << ", " << degrees.z;
    }
    // Opposite directions have a zero cross product, so the turning axis must be found some other
    // way; looking along the up direction below has the same problem.
    const Quat opposite = FromToRotation(Axis::Forward, -Axis::Forward);
    EXPECT_LT(glm::distance(opposite * Axis::Forward, -Axis::Forward), 1e-5f);
    const Quat up = LookRotation(Axis::Up, Axis::Up);
    EXPECT_LT(glm::distance(up * Axis::Forward, Axis::Up), 1e-5f);
    EXPECT_NEAR(Angle(NoRotation, RotateTowards(NoRotation, Euler(0, 90, 0), 30)), 30, 1e-3f);
}

TEST(RandomTest, DrawsCoverTheirRangeAndStayInIt) {
    // The fixed seed makes each run draw the same numbers.
    RandomStream random(7);
    const std::pair<int, int> ranges[] = {{0, 3}, {-5, -2}, {-2, 2}, {4, 5}};
    for (const auto& [min, max] : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(random.Range(min, max));
        // The upper end is excluded: -5 to -2 yields -5, -4 and -3. Only an empty range such as 3
        // to 3 returns its own bound.
        EXPECT_EQ(seen.size(), static_cast<size_t>(max - min)) << min << " to " << max;
        EXPECT_EQ(*seen.begin(), min);
        EXPECT_EQ(*seen.rbegin(), max - 1);
    }
    EXPECT_EQ(random.Range(3, 3), 3);
    // Both start at the wrong end, so the first draw replaces them unless it lies on that end.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Value();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        EXPECT_NEAR(glm::length(random.OnUnitSphere()), 1, 1e-5f);
        EXPECT_LE(glm::length(random.InsideUnitCircle()), 1);
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1 + 1e-6f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_LE(highest, 1);
}

}  // namespace
}  // namespace engine
