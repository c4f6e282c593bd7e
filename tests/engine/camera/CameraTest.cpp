/*
 * Puts virtual cameras on targets, runs frames and checks where the main camera ends up and what
 * it shows. The brain sits on the main camera's object and moves it to the virtual camera with the
 * highest priority, with a blend of one second between two of them. Tests change targets or
 * priorities and read the outcome from the main camera after the next frames. The screen is 720 by
 * 1280, so its centre is at (360, 640).
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraBrain.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public EngineTest {
protected:
    // Makes a view 10 above and 7 behind its target. The offset has no sideways part, so without
    // damping the camera's x equals the target's x, which is what most tests compare.
    static VirtualCamera& Following(SceneObject& target, float damping = 0) {
        return SceneObject::Create("View").Add<VirtualCamera>(
            {.Follow = target, .FollowOffset = {0, 10, -7}, .Damping = damping, .LookAt = target});
    }
    float CameraX() const { return Main.Object().Position().x; }

    // Declared before the brain, which is added to this camera's object.
    Camera& Main = SceneObject::Create("Camera").Add<Camera>({});
    CameraBrain& Brain = Main.Object().Add<CameraBrain>({.BlendDuration = 1});
    SceneObject& Car = SceneObject::Create("Car");
};

TEST_F(CameraTest, RightIsRightAndForwardIsUpOnTheScreen) {
    Following(Car);
    RunFrames(1);
    EXPECT_LT(glm::distance(Vec2(Main.WorldToScreen({})), Vec2(360, 640)), 0.1f);

    // No size stands for a perspective view, and 8 for an orthographic one; both must agree on the
    // directions.
    for (const std::optional<float> size : {std::optional<float>(), std::optional(8.f)}) {
        Main.SetOrthographicSize(size);
        const Vec3 point(2, 0, 3);
        const Vec3 onScreen = Main.WorldToScreen(point);
        EXPECT_GT(onScreen.x, 400);
        EXPECT_GT(onScreen.y, 700);
        // The z of the screen point carries its depth, without which the way back would not be
        // defined.
        EXPECT_LT(glm::distance(Main.ScreenToWorld(onScreen), point), 1e-3f);
        // Bounds without any size, once 5 pixels inside the right edge at 720 and once 5 pixels
        // outside it.
        EXPECT_TRUE(Main.Sees(Bounds::Around(Main.ScreenToWorld({715, 5, 10}), Vec3(0))));
        EXPECT_FALSE(Main.Sees(Bounds::Around(Main.ScreenToWorld({725, 5, 10}), Vec3(0))));
    }
}

TEST_F(CameraTest, StartsOnItsTargetAndLagsAlikeAtAnyFrameRate) {
    VirtualCamera& view = Following(Car, 0.5f);
    for (const int fps : {20, 120}) {
        Fps = fps;
        // Setting the target anew makes the view jump to it in the next frame, so the second round
        // does not lag behind from where the first one ended.
        view.SetFollow(Car);
        Car.SetPosition({100, 0, 0});
        RunFrames(1);
        EXPECT_EQ(CameraX(), 100);
        Car.SetPosition({110, 0, 0});
        RunFor(0.5);
        // After one damping time the share e^-1 = 0.368 of the 10 units is still missing: 110 -
        // 3.68 = 106.32.
        EXPECT_NEAR(CameraX(), 106.32f, 0.01f);
    }
}

TEST_F(CameraTest, BlendsToTheHighestPriorityAndBack) {
    Following(Car);
    SceneObject& boss = SceneObject::Create("Boss");
    boss.SetPosition({40, 0, 0});
    VirtualCamera& bossView = Following(boss);
    RunFrames(1);
    // At equal priority the view made first leads here, and with nothing before it there is
    // nothing to blend from.
    EXPECT_FALSE(Brain.IsBlending());
    EXPECT_EQ(CameraX(), 0);

    bossView.SetPriority(10);
    // The change counts at once, before another frame has run.
    EXPECT_TRUE(Brain.IsBlending());
    RunFor(0.5);
    EXPECT_NEAR(CameraX(), 20, 0.1f);
    bossView.SetPriority(0);
    RunFrames(1);
    EXPECT_NEAR(CameraX(), 20, 0.1f) << "an interrupted blend turns round without a jump";
    // A little longer than the full blend, so that the exact position can be expected afterwards.
    RunFor(1.1);
    EXPECT_EQ(CameraX(), 0);

    bossView.SetPriority(10);
    RunFor(1.1);
    EXPECT_FALSE(Brain.IsBlending());
    EXPECT_EQ(CameraX(), 40);
    // When the leading view goes, the camera blends back from where it was, and is half way after
    // half a second.
    bossView.Object().Destroy();
    RunFor(0.5);
    EXPECT_NEAR(CameraX(), 20, 0.1f);
}

TEST_F(CameraTest, TakesTheLeadersFieldOfViewAndAimsAtItsTargetWithItsOffset) {
    VirtualCamera& view = Following(Car);
    SceneObject& boss = SceneObject::Create("Boss");
    boss.SetPosition({40, 0, 0});
    VirtualCamera& bossView = SceneObject::Create("Boss view")
                                  .Add<VirtualCamera>({.Follow = boss,
                                                       .FollowOffset = {0, 10, -7},
                                                       .LookAt = boss,
                                                       .LookAtOffset = {0, 0, 6},
                                                       .FieldOfView = 30});
    view.SetFieldOfView(70);
    RunFrames(1);
    EXPECT_EQ(Main.FieldOfView(), 70);

    // A frame of 1/16 second has an exact binary value, so 8 frames are exactly half the blend and
    // 16 exactly all of it.
    Fps = 16;
    bossView.SetPriority(10);
    RunFrames(8);
    EXPECT_NEAR(Main.FieldOfView(), 50, 0.01f) << "half way through the blend";
    RunFrames(8);
    EXPECT_FALSE(Brain.IsBlending()) << "it has arrived as the blend ends";
    EXPECT_EQ(Main.FieldOfView(), 30);
    // The aim is 6 ahead of the target itself, and that point has to appear in the centre of the
    // screen.
    const Vec3 aim = Main.WorldToScreen(boss.Position() + Vec3(0, 0, 6));
    EXPECT_NEAR(aim.x, 360, 0.1f);
    EXPECT_NEAR(aim.y, 640, 0.1f);
}

TEST_F(CameraTest, ManyShakesStayWithinTheStrongestAndDieDown) {
    Following(Car);
    // Added up, twenty shakes of 0.3 could reach 6; together they must stay within the strength of
    // one.
    for (int i = 0; i < 20; ++i) ShakeCamera(0.3f, 0.5f);
    float furthest = 0;
    // Forty frames are about 0.67 seconds, past the half second that a shake lasts, so the camera
    // must be back exactly at zero.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        furthest = std::max(furthest, std::abs(CameraX()));
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_LE(furthest, 0.3f);
    EXPECT_EQ(CameraX(), 0);
}

}  // namespace
}  // namespace engine
