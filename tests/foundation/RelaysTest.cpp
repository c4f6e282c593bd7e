/*
 * Sets up small physics, camera and input situations and checks that the relay components turn
 * them into the right events or values. Events are written as words into one string, so a missing,
 * repeated or misplaced one shows up in a single comparison. Two developer tools are checked only
 * for a visible effect.
 */
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/devtools/PlayerController.h"
#include "foundation/devtools/ProfilerRecord.h"
#include "foundation/objects/SceneObjectOps.h"
#include "foundation/relays/ColliderEventsHandler.h"
#include "foundation/relays/IgnoreCollision.h"
#include "foundation/relays/RendererVisibleObserver.h"
#include "support/EngineTest.h"

namespace foundation {
namespace {

class RelaysTest : public EngineTest {
protected:
    static SphereCollider& Ball(const Vec3& position, bool isTrigger = false) {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.SetPosition(position);
        // Without gravity a ball stays where the test puts it.
        ball.Add<Rigidbody>({.UsesGravity = false});
        return ball.Add<SphereCollider>({.IsTrigger = isTrigger});
    }

    std::string Heard;
};

TEST_F(RelaysTest, TouchesBecomeEventsUnlessTheyAreIgnored) {
    // Each ball has a radius of 0.5, so at 0.7 both overlap the zone, while the visitor and the
    // ghost, 1.4 apart, do not touch each other.
    SphereCollider &zone = Ball({0, 0, 0}, true), &visitor = Ball({0.7f, 0, 0}), &ghost = Ball({-0.7f, 0, 0});
    // Set up before the first step, so the ghost never has a chance to be heard.
    zone.Object().Add<IgnoreCollision>({.MutuallyIgnored = {zone, ghost}});
    auto& relay = zone.Object().Add<ColliderEventsHandler>();
    relay.TriggerEntered.Subscribe(this, [&](Collider& other) { Heard += &other == &visitor ? "in " : "ghost "; });
    relay.TriggerExited.Subscribe(this, [&] { Heard += "out "; });
    RunFor(0.1);
    visitor.Object().SetPosition({9, 0, 0});
    RunFor(0.1);
    EXPECT_EQ(Heard, "in out ");
    // The centre at 9 plus the radius of 0.5.
    EXPECT_EQ(SceneObjectOps::GetBounds(visitor.Object()).Max, Vec3(9.5f, 0.5f, 0.5f));
}

TEST_F(RelaysTest, VisibilityEventsAlternate) {
    SceneObject::Create("Camera").Add<Camera>(Camera::Settings{});
    SceneObject& sign = SceneObject::Create("Sign");
    Mesh mesh;
    mesh.AddFace({Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)}, Colors::White);
    sign.Add<MeshRenderer>({Share(std::move(mesh))});
    auto& observer = sign.Add<RendererVisibleObserver>();
    observer.BecameVisible.Subscribe(this, [&] { Heard += "seen "; });
    observer.BecameInvisible.Subscribe(this, [&] { Heard += "gone "; });
    // Starts behind the camera, comes into view, moves while in view, and goes behind again. Being
    // out of sight at the start raises nothing, and neither does the move from 10 to 12.
    for (const float depth : {-10.f, 10.f, 12.f, -10.f}) {
        sign.SetPosition({0, 0, depth});
        RunFrames(2);
    }
    EXPECT_EQ(Heard, "seen gone ");
}

TEST_F(RelaysTest, TheDevelopersComponentsWork) {
    SceneObject& ball = Ball({}).Object();
    ball.Add<PlayerController>({.Speed = 100});
    const auto& profiler = SceneObject::Create("Profiler").Add<ProfilerRecord>();
    Input::Get().SetAxis("Vertical", 1);
    RunFor(0.5);
    EXPECT_GT(ball.Require<Rigidbody>().AngularVelocity().z, 1);
    // The space before each unit is a no-break space. The pattern also wants a memory figure that
    // is not zero.
    EXPECT_THAT(profiler.StatsText(),
                testing::ContainsRegex("System Memory: [1-9][0-9]*\u00a0MB\nRendering: 0\u00a0ms"));
}

}  // namespace
}  // namespace foundation
