/*
 * Checks that two overlapping roofs cast one flat shadow under a slanted sun, with the shared part
 * counted once.
 */
#include "engine/render/shadows/BakedShadow.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BakedShadowTest, FallsAwayFromTheSunAndCoversNoPlaceTwice) {
    Mesh roofs;
    roofs.AddFace({{0, 2, 0}, {0, 2, 2}, {2, 2, 2}, {2, 2, 0}}, Colors::White);
    roofs.AddFace({{0, 3, 1}, {0, 3, 3}, {2, 3, 3}, {2, 3, 1}}, Colors::White);
    const Mesh shadow = BakeShadow(roofs, {.SunDirection = {1, -1, 0}});

    float upwardArea = 0;
    for (size_t i = 0; i < shadow.Indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return shadow.Vertices[shadow.Indices[i + offset]].Position; };
        upwardArea += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    // Each roof slides along x by its height, to 2..4 and 3..5, and the two shadows share a 1 by 1
    // square.
    EXPECT_NEAR(upwardArea, 4 + 4 - 1, 1e-3f);
    EXPECT_FLOAT_EQ(shadow.ComputeBounds().Min.x, 2);
    EXPECT_FLOAT_EQ(shadow.ComputeBounds().Max.x, 5);
}

}  // namespace
}  // namespace engine
