/*
 * Drives an object along in small steps and checks where its trail lays points and when it drops
 * them.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using TrailRendererTest = EngineTest;

TEST_F(TrailRendererTest, LaysPointsByDistanceWhileItEmitsAndLosesThemByAge) {
    auto& trail = SceneObject::Create("Tyre").Add<TrailRenderer>({.Time = 5, .MinVertexDistance = 1});
    const auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            trail.Object().SetPosition(trail.Object().Position() + Vec3(0, 0, 0.25f));
        }
    };
    // Each frame runs before the move, so the trail sees z from 0 to 4.75 in steps of 0.25 and
    // lays points at 0, 1, 2, 3 and 4.
    drive(20);
    ASSERT_EQ(trail.PointCount(), 5);
    EXPECT_EQ(trail.PointAt(0).z, 0);
    EXPECT_EQ(trail.PointAt(4).z, 4);

    trail.SetEmitting(false);
    drive(20);
    EXPECT_EQ(trail.PointCount(), 5);
    trail.SetEmitting(true);
    // The object has moved on by several units in silence, yet only one point is added.
    drive(1);
    EXPECT_EQ(trail.PointCount(), 6);

    trail.SetTrailTime(0);
    drive(1);
    EXPECT_EQ(trail.PointCount(), 0) << "a trail without time is empty, even while it emits";

    trail.SetTrailTime(5);
    drive(10);
    trail.Object().SetActive(false);
    EXPECT_EQ(trail.PointCount(), 0) << "a pooled bullet starts without its last trail";
}

}  // namespace
}  // namespace engine
