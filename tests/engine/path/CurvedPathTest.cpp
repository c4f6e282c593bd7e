/*
 * Walks a point along a bent path by the directions it gives and checks that it keeps to the
 * positions it gives.
 */
#include "engine/path/CurvedPath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CurvedPathTest, FollowingItsDirectionAtEvenSpeedTracesIt) {
    const CurvedPath path({{0, 0, 0}, {0, 2, 4}, {3, 4, 14}, {0, 1, 20}});
    constexpr int Steps = 400;
    Vec3 walker(0);
    for (int step = 0; step < Steps; ++step) {
        EXPECT_LT(glm::distance(walker, path.PointAt(step / float{Steps})), 0.05f);
        // Taking the direction at the middle of the step keeps the error in bends small.
        walker += path.DirectionAt((step + 0.5f) / Steps) * path.Length() / float{Steps};
    }
    EXPECT_LT(glm::distance(path.PointAt(1), Vec3(0, 1, 20)), 1e-3f);
    // Fractions past 1 start over, yet 1 itself is still the end.
    EXPECT_LT(glm::distance(path.PointAt(1.25f), path.PointAt(0.25f)), 1e-3f);
    EXPECT_THROW(CurvedPath({Vec3(1), Vec3(1)}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
