/*
 * Drives the car and checks its visible and audible effects: dust, smoke, tyre marks, the body's
 * lean, the wheels, speed lines, the engine and collision sounds. The fixture's helpers turn the
 * scene into plain readings, such as which effects play from left to right, which sound has a
 * playing source, or the extremes of a value over time. Tests steer, let time run and compare
 * those readings. Brief effects are sampled frame by frame, as a look at the end could miss them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/player/view/BaseGunView.h"
#include "support/CarTest.h"

namespace app {
namespace {

/// What the car shows and sounds like as it drives, on the empty proving ground.
class CarLooksTest : public CarTest {
protected:
    PBMovementCore& Core() const { return *Car().Movement(); }
    SceneObject& Node(std::string_view name) const { return *Car().Object().Find(name); }

    /// The car's own effects of that name, from its left to its right.
    std::vector<const ParticleSystem*> Effects(std::string_view name) const {
        std::vector<const ParticleSystem*> found;
        for (const SceneObject* child : Car().Object().Children()) {
            if (child->Name() == name) found.push_back(&child->Require<ParticleSystem>());
        }
        // Sorting by local x makes index 0 the left side and 1 the right, whatever order the
        // children were added in.
        std::ranges::sort(found, {}, [](const ParticleSystem* effect) { return effect->Object().LocalPosition().x; });
        return found;
    }
    /// Which of them play, from the left.
    std::vector<bool> Playing(std::string_view name) const {
        std::vector<bool> playing;
        for (const ParticleSystem* effect : Effects(name)) playing.push_back(effect->IsPlaying());
        return playing;
    }
    int MarksDrawn() const {
        int emitting = 0;
        for (const SceneObject* child : Car().Object().Children()) {
            // A bool adds 0 or 1, so the result is the number of marks being drawn.
            if (child->Name() == "TyreMark") emitting += child->Require<TrailRenderer>().IsEmitting();
        }
        return emitting;
    }

    /// The car's playing source of that sound, such as "car/engine".
    const AudioSource* Voice(std::string_view sound) const {
        // Matches the clip's folder and its file name without the extension, so a file
        // "sounds/car/engine.wav" answers to "car/engine". A source playing at zero volume is
        // found too; the result is null when none matches.
        for (const AudioSource* source : FindAll<AudioSource>()) {
            if (!source->IsPlaying() || !source->Clip()) continue;
            const std::filesystem::path& file = source->Clip()->File();
            if ((file.parent_path().filename() / file.stem()).string() == sound) return source;
        }
        return nullptr;
    }

    /// The least and the most of a reading while that many seconds pass.
    template <class Reading>
    std::pair<float, float> Span(double seconds, Reading reading) {
        // The reading is called once before any frame and up to twice after each one, so it must
        // not change what it reads.
        float least = reading(), most = least;
        for (int frame = 0; frame < seconds * Fps; ++frame) {
            RunFrames(1);
            least = std::min(least, reading());
            most = std::max(most, reading());
        }
        return {least, most};
    }
};

using testing::ElementsAre;

// Brings an angle into -180 to 180, so that a slight backward tilt given as 350 reads as -10 and
// can be compared with small limits.
float Signed(float degrees) {
    return std::remainder(degrees, 360.f);
}

TEST_F(CarLooksTest, TheWheelsRaiseDustADriftSmokesOnItsOuterSideAndOnlyOnTheGround) {
    Steer({0, 1});
    RunFor(3);
    EXPECT_THAT(Playing("WheelDust"), ElementsAre(true, true));
    EXPECT_THAT(Playing("DriftSmoke"), ElementsAre(false, false));
    EXPECT_EQ(MarksDrawn(), 0);

    // A hard turn to the right throws the car's tail out to the left, and the other way round.
    for (const auto& [stick, outer] : {std::pair{Vec2(1, 0), 0}, {Vec2(0, 1), 1}}) {
        Steer(stick);
        RunFor(0.4);
        SCOPED_TRACE(outer);
        // Index 0 is the left side, so 1 - outer is the inner one. Smoke takes the place of dust
        // on the outer side only, while all four tyre marks are drawn.
        const std::vector smoke = Playing("DriftSmoke");
        const std::vector dust = Playing("WheelDust");
        EXPECT_TRUE(smoke[outer]);
        EXPECT_FALSE(smoke[1 - outer]);
        EXPECT_FALSE(dust[outer]);
        EXPECT_TRUE(dust[1 - outer]);
        EXPECT_EQ(MarksDrawn(), 4);
        Steer(stick);
        // Lets the car straighten out on its new heading, so that the next stick starts a fresh
        // drift to the other side.
        RunFor(2);
    }

    // Thrown into the air in the middle of a drift either way.
    for (const Vec2& stick : {Vec2(-1, 0), Vec2(1, 0)}) {
        Steer(stick);
        RunFor(0.2);
        Car().Object().SetPosition(Car().Object().Position() + Axis::Up * 6.f);
        RunFor(0.3);
        // Without this the checks below would say nothing about flight, as the car might have
        // landed already.
        ASSERT_FALSE(Core().IsGrounded());
        EXPECT_THAT(Playing("WheelDust"), ElementsAre(false, false));
        EXPECT_THAT(Playing("DriftSmoke"), ElementsAre(false, false));
        EXPECT_EQ(MarksDrawn(), 0);
        RunFor(2);
    }
}

TEST_F(CarLooksTest, TheBodyLeansIntoWhatTheCarDoesShudderingAtRestAndNotAsAWreck) {
    const SceneObject& body = Node("Body");
    RunFor(1);
    // The shudder at rest covers about 0.02 from its lowest to its highest point; both limits
    // matter, since a still body would pass the upper one alone.
    const auto [low, high] = Span(1, [&body] { return body.LocalPosition().y; });
    EXPECT_GT(high - low, 0.015f) << "the engine runs";
    EXPECT_LT(high - low, 0.025f);

    const auto pitch = [&body] { return Signed(EulerAngles(body.LocalRotation()).x); };
    const auto roll = [&body] { return Signed(EulerAngles(body.LocalRotation()).z); };
    Steer({0, 1});
    const auto [back, forth] = Span(0.5, pitch);
    EXPECT_LT(back, -1) << "it squats as it sets off";
    // The lean is limited to 6 degrees, with a little room for rounding; the roll below is held to
    // 13 in the same way.
    EXPECT_GT(back, -6.01f);
    RunFor(3);
    Steer({1, 0});
    const auto [left, right] = Span(0.5, roll);
    EXPECT_GT(right, 2) << "it leans out of a turn";
    EXPECT_LT(right, 13.01f);
    Pause().Pause();
    // Two frames let the pause take hold before the pose that must not change is read.
    RunFrames(2);
    const Quat leaning = body.LocalRotation();
    RunFor(0.5);
    EXPECT_EQ(body.LocalRotation(), leaning) << "a pause holds it as it was";
    Pause().Continue();

    Car().Health().Kill(DamageDealerType::Enemy);
    RunFor(2);
    const auto [still, same] = Span(1, [&body] { return body.LocalPosition().y; });
    EXPECT_LT(same - still, 1e-4f);
    EXPECT_NEAR(pitch(), 0, 0.1f);
    EXPECT_NEAR(roll(), 0, 0.1f);
}

TEST_F(CarLooksTest, TheFrontWheelsSteerWithinTheirLockAndEveryWheelRollsWithTheRoad) {
    const SceneObject& front = Node("WheelFrontL");
    const SceneObject& rear = Node("WheelRearR");
    // Follows the wheel's own right axis, which rolling leaves where it is, so this angle shows
    // steering only. The roll below follows the up axis instead, on a rear wheel that does not
    // steer.
    const auto yaw = [](const SceneObject& wheel) {
        return SignedAngle(Axis::Right, wheel.LocalRotation() * Axis::Right, Axis::Up);
    };
    const auto roll = [&rear] { return SignedAngle(Axis::Up, rear.LocalRotation() * Axis::Up, Axis::Right); };
    Steer({0, 1});
    RunFor(2);
    EXPECT_NEAR(yaw(front), 0, 0.5f);
    // A wheel turns a degree for every so much of the road, by its radius.
    const float start = Car().Object().Position().z;
    float rolled = 0;
    float last = roll();
    for (int frame = 0; frame < Fps / 4; ++frame) {
        RunFrames(1);
        const float now = roll();
        // Takes the shorter way round: from 170 to -170 the plain difference is -340, which
        // becomes 20. This holds as long as the wheel turns less than half a turn per frame.
        rolled += std::remainder(now - last, 360.f);
        last = now;
    }
    const float travelled = Car().Object().Position().z - start;
    // Road covered is angle in radians times radius, and the hub's height above the car's origin
    // serves as the radius.
    EXPECT_NEAR(glm::radians(std::abs(rolled)) * rear.LocalPosition().y, travelled, 0.05f * travelled);

    Steer({-1, 0});
    RunFrames(3);
    EXPECT_NEAR(std::abs(yaw(front)), 32, 0.5f) << "a hard turn is at the lock";
    EXPECT_NEAR(yaw(rear), 0, 0.01f);
}

TEST_F(CarLooksTest, SpeedLinesShowOnlyNearTheTopSpeed) {
    const ParticleSystem& lines = *Node("View").GetInChildren<ParticleSystem>();
    Steer({0, 0.6f});
    RunFor(4);
    EXPECT_EQ(lines.SpeedMultiplier(), 0);
    GroupOf(PropertyGroupId::Movement).GetProperty(PropertyId::Speed).DynamicMulMod().SetConstantModifier(this, 0.5f);
    Steer({0, 1});
    RunFor(6);
    // At the top speed a third of the way to their full length, which a speed area takes them to.
    EXPECT_NEAR(lines.SpeedMultiplier(), 1 / 3.f, 0.02f);
    Pause().Pause();
    RunFrames(2);
    // Unlike the body's lean, which a pause freezes, the speed lines are taken away.
    EXPECT_EQ(lines.SpeedMultiplier(), 0);
    Pause().Continue();
}

TEST_F(CarLooksTest, TheEngineRisesWithSpeedAScreechWithADriftAndAWreckIsSilent) {
    RunFor(1);
    const AudioSource* engine = Voice("car/engine");
    const AudioSource* screech = Voice("car/drift");
    ASSERT_TRUE(engine && screech);
    const float idle = engine->Pitch;
    EXPECT_GT(engine->Options.Volume, 0);
    // The screech plays all the time and is only turned down, which is why Voice finds it before
    // any drift.
    EXPECT_EQ(screech->Options.Volume, 0);
    Steer({0, 0.5f});
    RunFor(3);
    const float half = engine->Pitch;
    Steer({0, 1});
    RunFor(4);
    EXPECT_GT(half, idle * 1.2f);
    EXPECT_GT(engine->Pitch, half * 1.1f);
    Steer({0, -1});
    // The screech swells and fades with the drift, so its loudest moment is looked for instead of
    // its last.
    const auto [quiet, loud] = Span(0.5, [screech] { return screech->Options.Volume; });
    EXPECT_GT(loud, 0.3f);

    Car().Health().Kill(DamageDealerType::Enemy);
    RunFor(1);
    EXPECT_EQ(engine->Options.Volume, 0);
}

TEST_F(CarLooksTest, TheTurretSitsOnItsMountAndIsDrawnWithTheCar) {
    const SceneObject& turret = FindActive<BaseGunView>().at(0)->Object();
    EXPECT_EQ(turret.Parent()->Name(), "TurretMount");
    EXPECT_EQ(turret.LocalPosition(), Vec3(0));
    // The garage's camera sees only the car's layer.
    const std::vector pieces = turret.GetAllInChildren<MeshRenderer>();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(pieces.empty());
    for (const MeshRenderer* piece : pieces) EXPECT_EQ(piece->Object().GetLayer(), Car().Object().GetLayer());
}

TEST_F(CarLooksTest, ALandingAKnockAndARamAreHeardButANudgeIsNot) {
    Disarm();
    Health& soldier = AddTarget({0, 0, 12});
    Steer({0, 1});
    EXPECT_THAT(SoundsDuring(1.5), testing::Contains("car/ram"));
    // Takes the soldier out of the way, so that what follows is the wall's doing.
    soldier.Object().SetActive(false);

    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layers::Obstacle);
    wall.SetPosition({0, 2, 30});
    wall.Add<BoxCollider>({.Size = {400, 4, 1}});
    bool knocked = false, sparked = false;
    // The sound and the sparks are short, so each frame is searched and a single sighting is
    // remembered.
    for (int frame = 0; frame < 3 * Fps; ++frame) {
        RunFrames(1);
        knocked |= Voice("car/bump") != nullptr;
        sparked |= std::ranges::any_of(FindActive<ParticleSystem>(), [](const ParticleSystem* effect) {
            return effect->Object().Name() == "CarScrape";
        });
    }
    EXPECT_TRUE(knocked);
    EXPECT_TRUE(sparked);

    Steer({0, -1});
    RunFor(1);
    Steer({0, 0.15f});
    EXPECT_THAT(SoundsDuring(3), testing::Not(testing::Contains("car/bump"))) << "a nudge";

    Steer({});
    RunFor(2);
    // Moves the car clear of the wall and drops it from 0.45, which must stay silent; the drop
    // from 4 after it must be heard.
    Car().Object().SetPosition(Car().Object().Position() + Vec3(0, 0.45f, -10));
    EXPECT_THAT(SoundsDuring(1), testing::Not(testing::Contains("car/land"))) << "a bump in the road";
    Car().Object().SetPosition(Car().Object().Position() + Axis::Up * 4.f);
    EXPECT_THAT(SoundsDuring(2), testing::Contains("car/land"));

    Car().Health().Kill(DamageDealerType::Enemy);
    EXPECT_THAT(SoundsDuring(0.5), testing::Contains("impacts/explosion-big"));
    Car().Revive();
    EXPECT_THAT(SoundsDuring(0.5), testing::Contains("run/revive"));
}

}  // namespace
}  // namespace app
