/*
 * Checks how the car moves: steering, speed, drifting, walls, ramps, crowds, launchers, speed
 * areas and crashes. Each test builds its scenery from small helpers, sets the stick and runs the
 * simulation until a condition holds or the time is up. A wait expected to fail is used as a guard
 * that watches the whole stretch for a forbidden state. New components that need services are
 * injected before the car reaches them.
 */
#include "content/player/CarRig.h"
#include "engine/camera/Camera.h"
#include "engine/models/ModelInstance.h"
#include "engine/platform/Screen.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/player/ControlledCharacter.h"
#include "gameplay/player/movement/CarPathAccelerator.h"
#include "gameplay/player/movement/PBSpeedArea.h"
#include "support/CarTest.h"
#include "support/Listening.h"

namespace app {
namespace {

class DrivingTest : public CarTest {
protected:
    PBMovementCore& Core() const { return *Car().Movement(); }
    Vec3 Position() const { return Car().Object().Position(); }
    float Speed() const { return glm::length(Core().CurrentVelocity()); }

    static SceneObject& Place(Layer layer, const Vec3& position, float yaw = 0) {
        SceneObject& object = SceneObject::Create("Scenery");
        object.SetLayer(layer);
        object.SetPositionAndRotation(position, Euler(0, yaw, 0));
        return object;
    }
    // A trigger reports what overlaps it but does not block it, so the car can drive through the
    // zone.
    static SceneObject& AddZone(const Vec3& position, const Vec3& size, float yaw = 0) {
        return Place(Layers::Zone, position, yaw).Add<BoxCollider>({.Size = size, .IsTrigger = true}).Object();
    }
    /// 144 walkers of a soldier's size and weight, who press toward the car.
    void AddCrowd(const Vec3& centre) {
        std::vector<Rigidbody*> crowd;
        for (int i = 0; i < 144; ++i) {
            // Fills a 12 by 12 grid with a spacing of 1: walker 0 stands at offset (-6, -6) and
            // walker 143 at (5, 5).
            SceneObject& walker = Place(Layers::Enemy, centre + Vec3(i % 12 - 6, 0, i / 12 - 6));
            walker.Add<CapsuleCollider>({.Centre = Axis::Up});
            crowd.push_back(&walker.Add<Rigidbody>({.FreezeRotation = true}));
        }
        // The velocity is set anew in each fixed step, so the walkers keep pressing whatever a
        // collision did to them. The list is captured by value because the handler outlives this
        // function.
        World::At(Phase::FixedUpdate).Subscribe(this, [this, crowd] {
            for (Rigidbody* body : crowd)
                body->SetVelocity(Normalized((Position() - body->Object().Position()) * Vec3(1, 0, 1)) * 5.f);
        });
    }
    /// Throws a car 4 high and 12 far, along its own forward axis.
    void AddLauncher(const Vec3& position, float yaw) {
        SceneObject& zone = AddZone(position, {4, 2, 1}, yaw);
        zone.Add<CarPathAccelerator>(
            {.Path = CurvedPath({{0, 0, 0}, {0, 3, 6}, {0, 4, 12}}), .Duration = 0.6f, .CullingRange = Vec2(-45, 45)});
        SceneContainer().Inject(zone);
    }
};

TEST_F(DrivingTest, TheCarGoesWhereTheStickPointsOnTheScreen) {
    for (const Vec2& stick : {Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
        Steer(stick);
        RunFor(3);
        const Camera& camera = *Camera::Main();
        const Vec3 onScreen = camera.WorldToScreen(Position());
        // Projects the car and the point it will reach in 0.1 s, and takes the direction between
        // them on the screen. A dot product above 0.99 allows about 8 degrees off the stick.
        const Vec2 heading(camera.WorldToScreen(Position() + Core().CurrentVelocity() * 0.1f) - onScreen);
        EXPECT_GT(glm::dot(Normalized(heading), stick), 0.99f);
        EXPECT_LT(glm::distance(Vec2(onScreen) / Vec2(Screen::Get().Size()), Vec2(0.5f)), 0.1f);
        EXPECT_NEAR(Position().y, 0, 0.02f);
    }
}

TEST_F(DrivingTest, SpeedClosesInOnTheThrottlesShareOfTheGroupsSpeed) {
    const float top = GroupOf(PropertyGroupId::Movement).Get<float>(PropertyId::Speed);
    Steer({0, 0.5f});
    RunFor(1);
    // Each of the 50 fixed steps in a second closes 2% of the gap to the target speed. As 0.98^50
    // is about 0.36, the car has about 64% of half the top speed by then.
    EXPECT_NEAR(Speed(), top / 2 * (1 - std::pow(0.98f, 50.f)), 0.1f);
    GroupOf(PropertyGroupId::Movement).GetProperty(PropertyId::Speed).DynamicMulMod().SetConstantModifier(this, 0.5f);
    Steer({0, 1});
    RunFor(6);
    EXPECT_NEAR(Speed(), top * 1.5f, 0.1f);
    Steer({});
    RunFor(7);
    EXPECT_LT(Speed(), 0.05f);
    EXPECT_NEAR(Position().x, 0, 1.5f);
}

TEST_F(DrivingTest, OnlyASharpTurnDriftsMarksTheGroundAndScreeches) {
    float drift = 0;
    Core().Drifting.Subscribe(this, [&](float value) { drift = std::max(drift, value); });
    const TrailRenderer& mark = Car().Object().Find("TyreMark")->Require<TrailRenderer>();
    Steer({0, 1});
    RunFor(4);
    // About 27 degrees off the present heading, too little for a drift; the full reversal below is
    // the sharp case.
    Steer(Normalized(Vec2(0.5f, 1)));
    const float gentle = Loudness(Record([&] { RunFor(0.6); }));
    EXPECT_LT(drift, 0.1f);
    EXPECT_EQ(mark.PointCount(), 0);

    Steer({0, -1});
    const float sharp = Loudness(Record([&] { RunFor(0.6); }));
    EXPECT_EQ(drift, 1);
    EXPECT_GT(mark.PointCount(), 4);
    EXPECT_GT(gentle, -45);
    EXPECT_GT(sharp, gentle + 1);
    // In a drift the nose turns ahead of the path, here by more than 15 degrees.
    EXPECT_LT(SignedAngle(Car().Object().Forward(), Core().CurrentVelocity(), Axis::Up), -15);
}

TEST_F(DrivingTest, AWallStopsTheCarAndLetsItSlideEvenUnderAShove) {
    Place(Layers::Obstacle, {0, 2, 20}).Add<BoxCollider>({.Size = {400, 4, 1}});
    Steer(Normalized(Vec2(1, 1)));
    for (int second = 0; second < 6; ++second) {
        Core().Push({0, 0, 30}, 1, EaseExtension::Type::Linear);
        // The wall's near face is at z = 19.5. The wait is meant to run out: it fails if the car's
        // centre passes 19 or leaves the ground at any moment of the second.
        EXPECT_FALSE(RunUntil([&] { return Position().z > 19 || std::abs(Position().y) > 0.1f; }, 1));
    }
    EXPECT_GT(Position().x, 40);
}

TEST_F(DrivingTest, ARampLiftsTheCarWhichFliesStraightAndLands) {
    Place(Layers::Environment, {0, 1, 40}).Add<RampCollider>({.Size = {8, 2, 8}});
    std::vector<bool> grounded;
    Core().OnChangeGroundedValue.Subscribe(this, [&](bool value) { grounded.push_back(value); });
    Steer({0, 1});
    // The ramp spans z from 36 to 44 and rises to 2, so here the car is 4 beyond its edge and must
    // be in flight.
    ASSERT_TRUE(RunUntil([&] { return Position().z > 48; }));
    EXPECT_GT(Position().y, 2);
    // Steering in the air must not turn the car. The list of ground changes must also hold just
    // one take-off and one landing, without flicker.
    Steer({1, 0});
    ASSERT_TRUE(RunUntil([&] { return Core().IsGrounded(); }));
    EXPECT_THAT(grounded, testing::ElementsAre(false, true));
    EXPECT_LT(Angle(Car().Object().Forward(), Axis::Forward), 6);
    EXPECT_GT(Speed(), 12);
}

TEST_F(DrivingTest, TheCarIsNeverLeftStrandedOnACrowdOrOnScenery) {
    Disarm();
    AddCrowd({0, 0, 100});
    Place(Layers::Obstacle, {100, 1, 2.5f}).Add<BoxCollider>({.Size = {4, 2, 4}});

    // The second drop is half a unit outside the box, which begins at z = 0.5, so the car comes
    // down across its edge and not flat on top.
    for (const Vec3& drop : {Vec3(0, 4, 100), Vec3(100, 2.5f, 0)}) {
        Car().Object().SetPositionAndRotation(drop, NoRotation);
        // Clears the speed left from the previous drop, which could otherwise carry the car off by
        // itself.
        Core().Body().SetVelocity(Vec3(0));
        Steer({});
        RunFor(2);
        Steer({1, 0});
        EXPECT_TRUE(RunUntil([&] { return Position().x > drop.x + 15 && Position().y < 0.1f; }, 4)) << drop.x;
    }
}

TEST_F(DrivingTest, ACrowdNeitherStopsTheCarNorPressesItThroughAWallOrTheGround) {
    Disarm();
    AddCrowd({0, 0, 25});
    Place(Layers::Obstacle, {0, 2, 45}).Add<BoxCollider>({.Size = {400, 4, 1}});
    Steer({0, 1});
    EXPECT_TRUE(RunUntil([&] { return Position().z > 42; }, 5));
    Steer({});
    // The wall's face is at z = 44.5. For 12 s the crowd pushes the idle car toward it, and the
    // car may be neither driven into it nor lifted or sunk.
    EXPECT_FALSE(RunUntil([&] { return Position().z > 43.6f || std::abs(Position().y) > 0.1f; }, 12));
    Steer({0, -1});
    EXPECT_TRUE(RunUntil([&] { return Position().z < 25; }, 4));
}

TEST_F(DrivingTest, ALauncherTakesOnlyCarsThatFaceItAndHoldsThemThroughAPause) {
    AddLauncher({0, 1, 10}, 180);
    AddLauncher({0, 1, 30}, 0);
    Steer({0, 1});
    ASSERT_TRUE(RunUntil([&] { return Position().y > 1; }));
    // The first launcher, at z = 10, faces the other way, so the car must first rise at the second
    // one, at 30.
    EXPECT_GT(Position().z, 28);

    Pause().Pause();
    RunFrames(3);
    const Vec3 held = Position();
    RunFor(2);
    EXPECT_EQ(Position(), held);
    Pause().Continue();
    EXPECT_TRUE(RunUntil([&] { return Position().y > 3.9f; }, 1));
    EXPECT_TRUE(RunUntil([&] { return Core().IsGrounded(); }, 2));
}

TEST_F(DrivingTest, ASpeedAreaBoostsOnlyTheCarAndOnlyWhileItIsInside) {
    SceneObject& zone = AddZone({0, 1, 80}, {20, 2, 20});
    zone.Add<PBSpeedArea>({.VelocityMultiplier = 1.5f, .EnterSound = Sound("car/boost")});
    SceneContainer().Inject(zone);
    SceneObject& walker = Place(Layers::Enemy, {0, 0, 80});
    walker.Add<CapsuleCollider>({.Centre = Axis::Up});
    walker.Add<Rigidbody>({.FreezeRotation = true});
    EXPECT_THAT(SoundsDuring(1), testing::Not(testing::Contains("car/boost"))) << "a walker is no car";
    // Removed so that the car does not run into it inside the zone.
    walker.Destroy();

    Steer({0, 1});
    ASSERT_TRUE(RunUntil([&] { return Position().z > 60; }));
    EXPECT_NEAR(Speed(), Core().CurrentSpeed(), 0.2f);
    EXPECT_THAT(SoundsDuring(1.5), testing::Contains("car/boost")) << "as it drives in";
    // The zone spans z from 70 to 90, so 80 is inside and 100 is past it. CurrentSpeed leaves the
    // boost out, which makes the ratio the area's own factor.
    for (const auto& [z, factor] : {std::pair(80.f, 1.5f), {100, 1}}) {
        ASSERT_TRUE(RunUntil([&] { return Position().z > z; }));
        EXPECT_NEAR(Speed(), Core().CurrentSpeed() * factor, 0.2f);
    }
}

TEST_F(DrivingTest, CrashingCarsSparkSlowDownAndAreShovedApart) {
    SceneObject& rival = Place(Layers::Enemy, {0, 0, 30}, 180);
    rival.SetActive(false);
    const CarRig rig = AddCarRig(rival, {});
    AttachModel(rig.View, "enemies/buggy");
    // The rival takes the car's own entity, so both cars drive by the same movement properties.
    rig.Movement.InitializePropertyGroup(Car().CurrentEntity());
    SceneContainer().Inject(rival);
    rival.SetActive(true);
    rig.Movement.SetInput({0, -1}, 0);
    Steer({0, 1});

    float speedBefore = 0;
    int sparks = 0;
    // The condition also records on each frame: the speed drops and the sparks fade once the cars
    // touch, so their highest values are kept until the car is thrown back.
    ASSERT_TRUE(RunUntil([&] {
        speedBefore = std::max(speedBefore, Core().CurrentSpeed());
        sparks = std::max(sparks,
                          static_cast<int>(std::ranges::count(FindActive<ParticleSystem>(), "CarCrash",
                                                              [](auto* effect) { return effect->Object().Name(); })));
        return Core().CurrentVelocity().z < -5;
    }));
    EXPECT_EQ(sparks, 2) << "a burst from each car";
    const float slowdown = GroupOf(PropertyGroupId::Movement).Get<float>(PropertyId::SlowdownMultiplier);
    EXPECT_NEAR(Core().CurrentSpeed(), speedBefore * (1 - slowdown), 0.6f);
    RunFor(0.5);
    EXPECT_GT(rival.Position().z - Position().z, 10);
}

TEST_F(DrivingTest, TheSameSteeringEndsInTheSamePlaceAtEveryFrameRate) {
    std::vector<Vec3> ends;
    for (const int fps : {30, 60, 120}) {
        Fps = fps;
        // A fresh scene puts the car back at its start, so that the three runs differ only in
        // their frame rate.
        ReloadScene();
        for (const Vec2& stick : {Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 0)}) {
            Steer(stick);
            RunFrames(2 * fps);
        }
        ends.push_back(Position());
    }
    EXPECT_LT(glm::distance(ends[0], ends[2]), 0.8f);
    EXPECT_LT(glm::distance(ends[1], ends[2]), 0.8f);
}

TEST_F(DrivingTest, AWalkerIsNoFasterOnTheDiagonal) {
    SceneObject& walker = Place(Layers::Default, {50, 0, 0});
    walker.Add<Rigidbody>({.UsesGravity = false});
    walker.Add<ControlledCharacter>({});
    SceneContainer().Inject(walker);
    Steer({1, 1});
    RunFor(2);
    // The stick (1, 1) is 1.41 long. With its length cut to 1 the walker covers 3 in 2 s; uncut it
    // would cover about 4.2.
    EXPECT_NEAR(glm::distance(walker.Position(), Vec3(50, 0, 0)), 3, 0.1f);
    EXPECT_NEAR(EulerAngles(walker.Rotation()).y, 45, 0.1f);
}

}  // namespace
}  // namespace app
