/*
 * Steps movement controllers by hand, one Move for each frame run, and then checks position,
 * heading and, for a tank, its tower. The expected values follow from speed times simulated time,
 * so the tests depend on the fixture's Fps and on no real clock.
 */
#include "engine/animation/Animator.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/enemies/movement/AnimatorMovement.h"
#include "gameplay/enemies/movement/SimpleMovement.h"
#include "gameplay/enemies/movement/TankMovement.h"
#include "support/GameTest.h"

namespace app {
namespace {

class MovementTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // Each pass runs one frame and then asks for movement once, so 0.5 seconds at 60 frames per
    // second makes 30 requests.
    void Walk(IMovementController& walker, const Vec3& velocity, double seconds) {
        for (int frame = 0; frame < seconds * Fps; ++frame) {
            RunFrames(1);
            walker.Move(velocity, true);
        }
    }
};

TEST_F(MovementTest, ASimpleWalkerStandsStillInAPause) {
    auto& walker = SceneContainer().CreateComponent<SimpleMovement>("Walker", nullptr);
    Walk(walker, {2, 0, 0}, 0.5);
    Pause().Pause();
    // The first walk covers 2 * 0.5 = 1 along x. This one must add nothing, so the position stays
    // at 1.
    Walk(walker, {2, 0, 0}, 0.5);
    EXPECT_NEAR(walker.Object().Position().x, 1, 1e-3);
    EXPECT_NEAR(walker.Object().Forward().x, 1, 1e-3);
}

TEST_F(MovementTest, ATankTurnsOnTheSpotBeforeItDrives) {
    SceneObject& tower = SceneObject::Create("Tower");
    auto& tank = SceneContainer().CreateComponent<TankMovement>(
        "Tank", nullptr,
        TankMovement::Settings{
            .TurningThreshold = 40, .RotationSpeed = 50, .TankTower = tower, .TowerRotationSpeed = 20});
    // The target lies 90 degrees to the right. Half a second at 50 degrees per second turns the
    // hull 25, which leaves 65, still above the threshold of 40, so it must not drive yet. The
    // tower makes 20 * 0.5 = 10.
    Walk(tank, {3, 0, 0}, 0.5);
    EXPECT_EQ(tank.Object().Position(), Vec3(0));
    EXPECT_NEAR(EulerAngles(tank.Object().Rotation()).y, 25, 0.1);
    EXPECT_NEAR(EulerAngles(tower.Rotation()).y, 10, 0.1);
    Walk(tank, {3, 0, 0}, 1);
    EXPECT_GT(tank.Object().Position().x, 1);

    // And the other way, toward its left.
    const Vec3 stop = tank.Object().Position();
    // Degrees from +z toward +x, with a sign, so a turn to the left lowers the value.
    const auto heading = [&] { return glm::degrees(std::atan2(tank.Object().Forward().x, tank.Object().Forward().z)); };
    const float before = heading();
    Walk(tank, {0, 0, 3}, 0.5);
    EXPECT_EQ(tank.Object().Position(), stop);
    EXPECT_THAT(heading(), testing::FloatNear(before - 24, 1));
}

TEST_F(MovementTest, RootMotionCarriesAWalkerOnlyWhileItIsAskedToMove) {
    SceneObject& frank = SceneObject::Create("Frank");
    frank.Add<Animator>({.Model = AttachModel(frank, "bosses/frank"), .States = {{"Run"}}});
    auto& walker = frank.Add<AnimatorMovement>({.SpeedMultiplier = 2});
    RunFor(0.3);
    EXPECT_EQ(frank.Position(), Vec3(0));
    // The velocity serves as a request, not as the pace: 0.01 for one second would give 0.01,
    // while about 10 is expected.
    Walk(walker, {0.01f, 0, 0}, 1);
    RunFor(0.3);
    EXPECT_NEAR(frank.Position().x, 10, 0.3);
    EXPECT_EQ(frank.Position().y, 0);

    // A look serves one step too: whoever turns it next is not undone.
    walker.Look({1, 0, 0});
    RunFor(0.2);
    EXPECT_NEAR(frank.Forward().x, 1, 1e-3);
    frank.SetRotation(NoRotation);
    RunFor(0.2);
    EXPECT_NEAR(frank.Forward().z, 1, 1e-3);
}

}  // namespace
}  // namespace app
