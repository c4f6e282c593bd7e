/*
 * Runs small scenes through the physics engine and checks where bodies end up and what listeners
 * hear. The fixture's helpers place ground, balls and a trigger zone, and RunFor, RunFrames or
 * RunUntil then let the world advance before anything is measured. Recorder notes callbacks as
 * short texts in the order they come, so a test can compare the whole sequence. Many expected
 * numbers follow from the fixed step of 0.02 seconds, from shapes half a unit in radius and from
 * ground whose top lies at height 0. Scenes with several bodies set them apart, so that they meet
 * only where the test wants it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/Listeners.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Layer Red{1}, Blue{2};

// The coordinates are written to the listener so that a failed match shows where the point really
// was. A distance equal to the tolerance still matches.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

// Listens to triggers and collisions on the object it is added to. Entering, leaving and hitting
// are noted by the other object's name, while stays are merely counted, since they come at step
// after step.
class Recorder : public Component, public ITriggerListener, public ICollisionListener {
public:
    void OnTriggerEnter(Collider& other) override {
        Heard.push_back("enter " + other.Object().Name());
        // Runs after the name is noted, because a reaction may destroy the other object.
        if (Reaction) Reaction(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    // The pointer is null when the other collider has been destroyed, which is noted as "?".
    void OnTriggerExit(Collider* other) override { Heard.push_back("exit " + (other ? other->Object().Name() : "?")); }
    void OnCollisionEnter(const Collision& collision) override {
        Heard.push_back("hit " + collision.Other->Object().Name());
        // Keeps the normal of the latest hit.
        Normal = collision.Normal;
    }
    void OnCollisionExit(const Collision& collision) override {
        Heard.push_back("left " + collision.Other->Object().Name());
    }
    // Hands over what was heard and leaves the list empty, so the next check sees only what came
    // after it.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
    int Stays = 0;
    Vec3 Normal{0};
    std::function<void(Collider&)> Reaction;
};

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& At(std::string name, const Vec3& position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }
    // The box is 2 high with its centre at -1, which puts its top at height 0.
    static BoxCollider& AddGround() { return At("Ground", {0, -1, 0}).Add<BoxCollider>({.Size = {400, 2, 400}}); }
    // Gravity is off unless a test passes its own settings; passing {} gives the engine's
    // defaults, with gravity on. The collider goes on before the body.
    static Rigidbody& AddBall(const Vec3& position, Rigidbody::Settings settings = {.UsesGravity = false}) {
        SceneObject& ball = At("Ball", position);
        ball.Add<SphereCollider>({});
        return ball.Add<Rigidbody>(settings);
    }
    // The trigger reaches from -1 to 1 on each axis and has no body of its own, so something with
    // a body has to meet it.
    static Recorder& AddZone() {
        SceneObject& zone = At("Zone", {});
        zone.Add<BoxCollider>({.Size = Vec3(2), .IsTrigger = true});
        return zone.Add<Recorder>();
    }
};

// The colliders sit on a child, and the scale of 2 on its parent, so both must be combined. The
// sphere's radius of 0.5 becomes 1, the box's height of 0.5 becomes 1 with its centre at 0.5, and
// the lying capsule's radius of 0.3 becomes 0.6.
TEST_F(PhysicsTest, EveryShapeComesToRestOnTheGroundAtItsScaledSize) {
    AddGround();
    const std::vector<std::pair<std::function<void(SceneObject&)>, float>> cases{
        {[](SceneObject& part) { part.Add<SphereCollider>({}); }, 1},
        {[](SceneObject& part) { part.Add<BoxCollider>({.Size = {1, 0.5f, 1}}); }, 0.5f},
        {[](SceneObject& part) { part.Add<CapsuleCollider>({.Radius = 0.3f, .Direction = Axis::Forward}); }, 0.6f},
    };
    // The x of each object grows by 10, which keeps it clear of those that already lie there.
    for (float x = 0; const auto& [addShape, height] : cases) {
        SceneObject& object = At("Thing", {x += 10, 4, 0});
        object.SetLocalScale(2);
        addShape(object.AddChild("Part"));
        const Rigidbody& body = object.Add<Rigidbody>({});
        EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
        EXPECT_NEAR(object.Position().y, height, 0.03f);
    }
}

// The ramp stands on the ground from z -4 to 4 and falls towards negative z. Having slid off
// without friction, both objects must be past its foot at -4 and near the height of 0.5 at which
// they rest on the ground.
TEST_F(PhysicsTest, ARampCarriesBallsAndBoxesDownItsSlope) {
    AddGround();
    At("Ramp", {0, 2, 0}).Add<RampCollider>({.Size = {8, 4, 8}, .Material = {.Friction = 0}});
    SceneObject& ball = AddBall({-2, 4, 1}, {}).Object();
    SceneObject& box = At("Box", {2, 4, 1});
    box.Add<BoxCollider>({});
    box.Add<Rigidbody>({});
    RunFor(3);
    for (const SceneObject* object : {&ball, &box}) {
        EXPECT_LT(object->Position().z, -4);
        EXPECT_NEAR(object->Position().y, 0.6f, 0.2f);
    }
}

TEST_F(PhysicsTest, ForceModesDragAndFriction) {
    // A push of 10 on a mass of 2. Force acts for one step: 10 / 2 * 0.02 = 0.1. Acceleration
    // leaves out the mass: 10 * 0.02 = 0.2. An impulse gives 10 / 2 = 5 at once, and a velocity
    // change the full 10.
    for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.1f),
                                      {ForceMode::Acceleration, 0.2f},
                                      {ForceMode::Impulse, 5},
                                      {ForceMode::VelocityChange, 10}}) {
        // The expected speed also spaces the balls out along z, at 5, 10, 250 and 500.
        Rigidbody& body = AddBall({0, 10, speed * 50}, {.Mass = 2, .UsesGravity = false});
        body.AddForce({10, 0, 0}, mode);
        RunFor(0.1);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-4f);
    }
    AddGround();
    Rigidbody& dragged = AddBall({0, 5, 0}, {.UsesGravity = false, .Drag = 1});
    // With its rotation frozen the ball cannot roll, so friction brakes it all the way.
    Rigidbody& sliding = AddBall({0, 0.5f, 0}, {.FreezeRotation = true});
    for (Rigidbody* body : {&dragged, &sliding}) body->SetVelocity({10, 0, 0});
    RunFor(1);
    // Drag of 1 shrinks the speed by a factor of e in a second, from 10 to about 3.7.
    EXPECT_NEAR(dragged.Velocity().x, 3.7f, 0.1f);
    // Friction of 0.6 takes 0.6 * 9.81, about 5.9, off the speed in one second.
    EXPECT_NEAR(sliding.Velocity().x, 10 - 0.6f * 9.81f, 0.2f);
}

// A body put to sleep by the game is unlike one that fell asleep by itself: the first stays
// exactly where it is when hit, the second is knocked away. The velocity set before Sleep is kept
// and shows again after WakeUp.
TEST_F(PhysicsTest, ABodyPutToSleepHoldsAgainstBlowsButOneAtRestGivesWay) {
    Rigidbody& held = AddBall({0, 0, 0});
    Rigidbody& resting = AddBall({0, 0, 10});
    held.SetVelocity({0, 1, 0});
    held.Sleep();
    RunFor(1);
    ASSERT_TRUE(resting.IsSleeping());
    for (const float z : {0.f, 10.f}) AddBall({-3, 0, z}).SetVelocity({10, 0, 0});
    RunFor(1);
    EXPECT_EQ(held.Object().Position(), Vec3(0));
    EXPECT_GT(resting.Object().Position().x, 2);
    held.WakeUp();
    EXPECT_EQ(held.Velocity(), Vec3(0, 1, 0));

    Rigidbody& spun = AddBall({0, 0, 20});
    spun.Sleep();
    // The order matters: a spin set after Sleep wakes the body, while a velocity set before it, as
    // above, is merely kept.
    spun.SetAngularVelocity({0, 3, 0});
    RunFor(0.5);
    EXPECT_NE(spun.Object().Rotation(), NoRotation) << "a spin wakes a body that sleeps";
}

TEST_F(PhysicsTest, ABodyWokenByAGentlePushDriftsAsLongAsAnyBeforeItRestsAgain) {
    // Slower than a body can be and still count as moving: it rests after half a second of that.
    constexpr float creep = 0.04f;
    // Three ways to give the same speed; the impulse is doubled because the body's mass is 2.
    const std::vector<std::function<void(Rigidbody&)>> pushes{
        [](Rigidbody& body) { body.SetVelocity({creep, 0, 0}); },
        [](Rigidbody& body) { body.AddForce({creep, 0, 0}, ForceMode::VelocityChange); },
        [](Rigidbody& body) { body.AddForce({2 * creep, 0, 0}, ForceMode::Impulse); },
    };
    for (float z = 0; const auto& push : pushes) {
        Rigidbody& body = AddBall({0, 0, z += 5}, {.Mass = 2, .UsesGravity = false});
        // Long enough to fall asleep. The push must then start the half second afresh, or the body
        // would rest again almost at once.
        RunFor(1);
        ASSERT_TRUE(body.IsSleeping());
        push(body);
        RunFor(1);
        EXPECT_TRUE(body.IsSleeping());
        // Half a second at 0.04 is a drift of 0.02, and the tolerance is the way covered in a
        // single step.
        EXPECT_NEAR(body.Object().Position().x, creep * 0.5f, creep * Time::FixedDeltaTime) << z;
    }
}

// Setting the value that a body already has must not wake it, but a real change must, or it would
// hang in the air.
TEST_F(PhysicsTest, GravitySwitchedOnPullsABodyAtRestAndLeftAsItWasLetsItRest) {
    Rigidbody& body = AddBall({0, 10, 0});
    RunFor(1);
    ASSERT_TRUE(body.IsSleeping());
    body.SetUsesGravity(false);
    RunFrames(1);
    EXPECT_TRUE(body.IsSleeping());
    body.SetUsesGravity(true);
    RunFor(1);
    // A fall from rest covers half of gravity times the time squared; gravity's y is negative, so
    // it is added.
    EXPECT_NEAR(body.Object().Position().y, 10 + Physics::Gravity.y / 2, 0.2f) << "a second's fall";
}

// Two centres on one spot give no direction in which to push the balls apart. They must still
// separate along the ground, ending at a distance of 1, which is twice their radius, and both at
// resting height.
TEST_F(PhysicsTest, BallsSpawnedOnOneSpotPartSidewaysAndNeitherEndsUpOnTheOther) {
    AddGround();
    const SceneObject& first = AddBall({0, 0.5f, 0}, {}).Object();
    const SceneObject& second = AddBall({0, 0.5f, 0}, {}).Object();
    RunFor(3);
    for (const SceneObject* ball : {&first, &second}) EXPECT_NEAR(ball->Position().y, 0.5f, 0.01f);
    EXPECT_NEAR(glm::distance(first.Position(), second.Position()), 1, 0.01f);
}

// Both kinds of pause must drop the linear and the angular velocity, so a body that comes back
// does not carry on with its old motion.
TEST_F(PhysicsTest, ABodyMadeKinematicOrSwitchedOffStartsAgainFromStill) {
    const std::vector<std::function<void(Rigidbody&, bool)>> pauses{
        [](Rigidbody& body, bool isPaused) { body.SetKinematic(isPaused); },
        [](Rigidbody& body, bool isPaused) { body.Object().SetActive(!isPaused); },
    };
    for (float z = 0; const auto& pause : pauses) {
        Rigidbody& body = AddBall({0, 0, z += 5});
        body.SetVelocity({5, 0, 0});
        body.SetAngularVelocity({0, 3, 0});
        // One frame in motion before the pause, so that there is movement to be dropped.
        RunFrames(1);
        pause(body, true);
        const SceneObject& object = body.Object();
        const Vec3 position = object.Position();
        const Quat rotation = object.Rotation();
        pause(body, false);
        RunFor(0.5);
        // Compared exactly: even a small leftover speed would show after half a second.
        EXPECT_EQ(object.Position(), position) << z;
        EXPECT_EQ(object.Rotation(), rotation) << z;
    }
}

// While it is held asleep a body reports zero, even though its velocity is kept for when it wakes.
// A push of nothing must not count as a push, or it would keep waking bodies at rest.
TEST_F(PhysicsTest, AHeldBodyShowsNoSpeedAndANullPushLeavesOneAtRestAlone) {
    Rigidbody& held = AddBall({0, 0, 0});
    held.SetVelocity({0, 1, 0});
    held.SetAngularVelocity({0, 2, 0});
    held.Sleep();
    EXPECT_EQ(held.Velocity(), Vec3(0));
    EXPECT_EQ(held.AngularVelocity(), Vec3(0));

    Rigidbody& resting = AddBall({0, 0, 10});
    RunFor(1);
    ASSERT_TRUE(resting.IsSleeping());
    resting.AddForce(Vec3(0), ForceMode::Impulse);
    RunFrames(1);
    EXPECT_TRUE(resting.IsSleeping());
}

// Sleep from its time as a kinematic body must not hold it once it is dynamic: at a speed of 2 it
// covers 1 in half a second.
TEST_F(PhysicsTest, AKinematicBodyPutToSleepMovesOnceItIsMadeDynamic) {
    Rigidbody& body = AddBall({0, 0, 0}, {.IsKinematic = true, .UsesGravity = false});
    body.Sleep();
    body.SetKinematic(false);
    body.SetVelocity({2, 0, 0});
    RunFor(0.5);
    EXPECT_NEAR(body.Object().Position().x, 1, 0.05f);
}

// Moving a sleeping object must wake its body, as it may have lost its support or been put inside
// something. The first move leaves it 4.5 above its resting height, a fall of just under a second.
TEST_F(PhysicsTest, ABodyAtRestThatTheGameMovesFallsFromItsNewPlaceOrPushesAsideWhatItIsPutInto) {
    AddGround();
    Rigidbody& body = AddBall({0, 0.5f, 0}, {});
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
    body.Object().SetPosition({3, 5, 0});
    RunFor(2);
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(3, 0.5f, 0), 0.05f));

    Rigidbody& other = AddBall({-3, 0.5f, 0}, {});
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping() && other.IsSleeping(); }));
    // The centres are now 0.2 apart, so the balls overlap deeply and have to be pushed out to the
    // 1 at which they just touch.
    body.Object().SetPosition({-3.2f, 0.5f, 0});
    RunFor(2);
    EXPECT_NEAR(glm::distance(body.Object().Position(), other.Object().Position()), 1, 0.02f) << "put into another";
}

TEST_F(PhysicsTest, ATriggerOnABodyAddsNothingToHowItTurns) {
    Rigidbody& plain = AddBall({0, 0, 0});
    Rigidbody& zoned = AddBall({0, 0, 10});
    // Large and off centre, so the body would turn much more slowly if the trigger counted towards
    // its inertia.
    zoned.Object().AddChild("Zone").Add<SphereCollider>({.Radius = 5, .Centre = {3, 0, 0}, .IsTrigger = true});
    RunFor(0.1);
    for (Rigidbody* body : {&plain, &zoned}) body->AddTorque({0, 1, 0});
    // Guards the comparison below, which would also hold if neither body turned at all.
    EXPECT_GT(plain.AngularVelocity().y, 0);
    EXPECT_THAT(zoned.AngularVelocity(), IsNear(plain.AngularVelocity(), 1e-5f));
}

TEST_F(PhysicsTest, BodiesAreShownSmoothlyAndTeleportWhenMoved) {
    // More frames than physics steps, at 120 against 50 a second, so some frames pass without a
    // step and the shown position has to be filled in between.
    Fps = 120;
    Rigidbody& body = AddBall({});
    SceneObject& object = body.Object();
    body.SetVelocity({12, 0, 0});
    RunFor(0.1);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = object.Position().x;
        // Turning the object by hand in each frame must not disturb the smoothing of its position.
        object.SetRotation(Euler(0, frame * 10.f, 0));
        RunFrames(1);
        // At a speed of 12 and 120 frames a second, a frame covers 0.1.
        EXPECT_NEAR(object.Position().x - before, 0.1f, 1e-3f);
    }
    object.SetPosition({0, 0, 50});
    // The cast comes before the world has run again, so the collider must already stand at the new
    // place.
    EXPECT_TRUE(Physics::Raycast({0, 5, 50}, -Axis::Up, 10, LayerMask::All()));
    RunFor(0.5);
    // The velocity survives the move: 12 for half a second gives 6.
    EXPECT_THAT(object.Position(), IsNear(Vec3(6, 0, 50), 0.3f));
}

// The zone hears the name of the child that holds the collider, while the listener on the parent
// hears for it because the body is there.
TEST_F(PhysicsTest, BothSidesHearOfATriggerAndTheBodyHearsForItsChildren) {
    Recorder& zone = AddZone();
    SceneObject& carrier = At("Carrier", {-3, 0, 0});
    carrier.AddChild("Part").Add<SphereCollider>({});
    carrier.Add<Rigidbody>({.UsesGravity = false}).SetVelocity({6, 0, 0});
    Recorder& carried = carrier.Add<Recorder>();
    RunFor(1);
    EXPECT_THAT(zone.Heard, ElementsAre("enter Part", "exit Part"));
    EXPECT_THAT(carried.Heard, ElementsAre("enter Zone", "exit Zone"));
    // The ball of radius 0.5 touches the zone from x -1.5 to 1.5. At a speed of 6 that takes half
    // a second, or 25 steps, the first of which is the enter.
    EXPECT_NEAR(zone.Stays, 24, 1);
}

TEST_F(PhysicsTest, AColliderLeavesItsTriggersHoweverItGoes) {
    Recorder& zone = AddZone();
    SceneObject& ball = AddBall({}, {.IsKinematic = true}).Object();
    // The zone is on the default layer, so Red will part the two and Blue will not.
    Physics::SetLayersCollide(Layer::Default, Red, false);
    const auto after = [&](const std::function<void()>& change) {
        change();
        RunFor(0.1);
        return zone.Take();
    };
    EXPECT_THAT(after([] {}), ElementsAre("enter Ball"));
    // Switching off and on between two steps still ends the old contact and begins a new one.
    EXPECT_THAT(after([&] { ball.SetActive(false), ball.SetActive(true); }), ElementsAre("exit Ball", "enter Ball"));
    // The new layer still collides with the zone's, so the contact goes on unbroken.
    EXPECT_THAT(after([&] { ball.SetLayer(Blue); }), IsEmpty());
    EXPECT_THAT(after([&] { ball.SetLayer(Red); }), ElementsAre("exit Ball"));
    EXPECT_THAT(after([&] { ball.SetLayer(Blue); }), ElementsAre("enter Ball"));
    EXPECT_THAT(after([&] { zone.Object().SetPosition({9, 0, 0}); }), ElementsAre("exit Ball"));
    // The zone is still at x 9, but it is now 20 wide and reaches from -1 to 19, taking in the
    // ball at 0.
    EXPECT_THAT(after([&] { zone.Object().SetLocalScale(10); }), ElementsAre("enter Ball"));
    EXPECT_THAT(after([&] { ball.Destroy(); }), ElementsAre("exit ?"));
}

// Both balls lie in the zone from the start. The reaction to the first destroys it and switches
// the zone off, so the second must not be announced, and the exit of the first comes without a
// name.
TEST_F(PhysicsTest, AListenerMaySwitchOffOrDestroyWhatItHearsOf) {
    Recorder& zone = AddZone();
    for (const float x : {-0.9f, 0.9f}) AddBall({x, 0, 0});
    zone.Reaction = [&](Collider& other) {
        other.Object().Destroy();
        zone.Object().SetActive(false);
    };
    RunFor(0.2);
    EXPECT_THAT(zone.Heard, ElementsAre("enter Ball", "exit ?"));
}

// Velocities set on a kinematic body are neither applied nor shown, and it stays exactly in place.
TEST_F(PhysicsTest, AKinematicBodyIgnoresPushesAndStaysWhereItIsPut) {
    Rigidbody& post = AddBall({2, 0, 0}, {.IsKinematic = true});
    post.SetVelocity({5, 0, 0});
    post.SetAngularVelocity({0, 3, 0});
    RunFor(0.5);
    EXPECT_EQ(post.Velocity(), Vec3(0));
    EXPECT_EQ(post.AngularVelocity(), Vec3(0));
    EXPECT_EQ(post.Object().Position(), Vec3(2, 0, 0));
}

// The ignored ball falls through the same ground that stops the other one. Throwing the landed
// ball up afterwards brings the exit, and there is just one hit, as resting on the ground is not
// told again.
TEST_F(PhysicsTest, ContactsAreToldUnlessThePairIsIgnored) {
    BoxCollider& ground = AddGround();
    Rigidbody& landing = AddBall({0, 1, 0}, {});
    Rigidbody& ghost = AddBall({5, 1, 0}, {});
    Recorder& recorder = landing.Object().Add<Recorder>();
    Physics::IgnoreCollision(ground, ghost.Object().Require<Collider>());
    RunFor(1.5);
    landing.SetVelocity({0, 5, 0});
    RunFor(0.2);
    EXPECT_THAT(recorder.Heard, ElementsAre("hit Ground", "left Ground"));
    // The normal points from the other collider towards the listener's own object.
    EXPECT_EQ(recorder.Normal, Axis::Up);
    EXPECT_LT(ghost.Object().Position().y, -5);
}

TEST_F(PhysicsTest, CastsFindTheNearestSurface) {
    AddGround();
    At("Ball", {0, 1, 10}).Add<SphereCollider>({.Radius = 1});
    At("Far", {0, 1, 90}).Add<CapsuleCollider>({});
    At("Ramp", {20, 1, 0}).Add<RampCollider>({.Size = Vec3(2)});
    At("Zone", {0, 1, 5}).Add<BoxCollider>({.IsTrigger = true});
    const float diagonal = std::sqrt(0.5f);
    const struct {
        Vec3 From, Direction;
        float Radius;
        Vec3 Point, Normal;
    } cases[] = {
        {{3, 5, 3}, {0, -2, 0}, 0, {3, 0, 3}, Axis::Up},
        {{3, 5, 3}, {1, -1, 0}, 1, {7, 0, 3}, Axis::Up},
        {{0, 1, 0}, Axis::Forward, 0.5f, {0, 1, 9}, -Axis::Forward},
        {{0, 1, 10}, Axis::Forward, 0, {0, 1, 89.5f}, -Axis::Forward},
        {{20, 5, 0}, -Axis::Up, 0, {20, 1, 0}, {0, diagonal, -diagonal}},
        {{20, 1, 5}, -Axis::Forward, 0, {20, 1, 1}, Axis::Forward},
    };
    for (const auto& [from, direction, radius, point, normal] : cases) {
        // The trigger at z 5 lies in the way of the third cast, which must pass through it because
        // triggers are left out unless asked for.
        const auto hit = Physics::SphereCast(from, radius, direction, Physics::Unlimited, Layer::Default);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->Point, IsNear(point, 0.01f));
        EXPECT_THAT(hit->Normal, IsNear(normal, 0.01f));
    }
    // The ground is 5 below, just beyond the reach of 4.9.
    EXPECT_FALSE(Physics::Raycast({3, 5, 3}, -Axis::Up, 4.9f, Layer::Default));
    EXPECT_FALSE(Physics::Raycast({3, 5, 3}, -Axis::Up, 10, Red));
    // With triggers included, the same line now stops at the zone's near side, at 5 - 0.5.
    EXPECT_NEAR(Physics::Raycast({0, 1, 0}, Axis::Forward, 20, Layer::Default, Triggers::Include)->Distance, 4.5f,
                0.01f);
}

TEST_F(PhysicsTest, OverlapsKeepTheNearestThatFitTheBuffer) {
    std::vector<Collider*> row;
    for (const float x : {-6.f, -4.f, 1.f, 2.f, 30.f}) row.push_back(&At("Post", {x, 0, 0}).Add<CapsuleCollider>({}));
    std::array<Collider*, 8> many{};
    std::array<Collider*, 2> few{};
    // The post at -6 counts by its surface, 5.5 away, though its centre lies outside the sphere.
    EXPECT_EQ(Physics::OverlapSphere({}, 5.6f, Layer::Default, many).size(), 4u);
    // Four posts are in reach but the buffer holds two, so the ones at 1 and 2 are kept.
    EXPECT_THAT(Physics::OverlapSphere({}, 10, Layer::Default, few), UnorderedElementsAre(row[2], row[3]));
    // Turned by 90 degrees, the box has its long side along x and reaches the posts at -6 and -4.
    // Unturned, it stands in the gap between them, which runs from -5.5 to -4.5.
    EXPECT_THAT(Physics::OverlapBox({-5, 0, 0}, {0.1f, 1, 1}, Euler(0, 90, 0), Layer::Default, many),
                UnorderedElementsAre(row[0], row[1]));
    EXPECT_THAT(Physics::OverlapBox({-5, 0, 0}, {0.1f, 1, 1}, NoRotation, Layer::Default, many), IsEmpty());
    // The sphere takes in the whole row. From 28, the nearest are the posts at 30 and 2.
    EXPECT_THAT(Physics::OverlapSphere({28, 0, 0}, 40, Layer::Default, few), UnorderedElementsAre(row[3], row[4]))
        << "nearest to where it looks, not to the middle of the world";
}

TEST_F(PhysicsTest, AChainDragsItsBallWithoutStretching) {
    AddGround();
    Rigidbody& tractor = AddBall({0, 0.5f, 0}, {.Mass = 1000, .FreezeRotation = true});
    Rigidbody* last = &tractor;
    for (int link = 1; link <= 4; ++link) {
        Rigidbody& next = AddBall({0, 0.5f, -1.2f * link}, {.Mass = link == 4 ? 10.f : 3.f});
        // One anchor lies 0.6 ahead of the new ball and the other 0.6 behind the previous one, so
        // they coincide at the spacing of 1.2.
        next.Object().Add<BallJoint>({.Connected = last, .Anchor = {0, 0, 0.6f}, .ConnectedAnchor = {0, 0, -0.6f}});
        last = &next;
    }
    for (int frame = 0; frame < 300; ++frame) {
        // The speed is set anew in each frame, so the load cannot slow the tractor, while its
        // heading turns by 1.5 degrees a frame and swings the chain round.
        tractor.SetVelocity(Euler(0, frame * 1.5f, 0) * Axis::Forward * 14.f);
        RunFrames(1);
        // Four links of 1.2 make 4.8 when straight, which leaves half a unit of slack for the
        // joints to give. It is checked in each frame because a stretch may be brief.
        ASSERT_LT(glm::distance(last->Object().Position(), tractor.Object().Position()), 5.3f);
    }
}

TEST_F(PhysicsTest, ACrowdEndsUpTheSameAtAnyFrameRateAndStaysOnTheGround) {
    // Runs the same scene for 3 seconds at the given frame rate and returns the final positions by
    // value, as the next call restarts the world.
    const auto crush = [&](int fps) {
        RestartWorld();
        Fps = fps;
        AddGround();
        std::vector<Rigidbody*> crowd;
        for (int i = 0; i < 60; ++i) {
            // Eight walkers to a row: i / 8 is a whole-number division and gives the row, as in
            // walker 10, at x 2 and z 1.1. At 0.8 across, they start without touching.
            SceneObject& walker = At("Walker", {i % 8, 0, i / 8 * 1.1f});
            walker.Add<CapsuleCollider>({.Radius = 0.4f, .Centre = {0, 1, 0}});
            crowd.push_back(&walker.Add<Rigidbody>({.FreezeRotation = true}));
        }
        // The velocity is set in the fixed step, so it happens equally often at either frame rate.
        // The handler holds its own copy of the list, which is local to this call.
        World::At(Phase::FixedUpdate).Subscribe(this, [crowd] {
            for (Rigidbody* body : crowd) body->SetVelocity(Normalized(-body->Object().Position()) * 4.f);
        });
        RunFrames(3 * fps);
        std::vector<Vec3> positions;
        for (const Rigidbody* body : crowd) positions.push_back(body->Object().Position());
        return positions;
    };
    const std::vector<Vec3> slow = crush(30), fast = crush(120);
    for (size_t i = 0; i < slow.size(); ++i) {
        EXPECT_THAT(fast[i], IsNear(slow[i], 1e-3f));
        // Pressed together from all around, nobody may be squeezed up onto the others or down into
        // the ground.
        EXPECT_NEAR(slow[i].y, 0, 0.05f);
    }
}

// Two components on one object destroy themselves in the same callback. If removing the first made
// the second miss its turn, one would be left at the end.
TEST_F(PhysicsTest, AListenerThatDestroysItselfLeavesTheNextOneItsTurn) {
    struct Fuse : Component, ITriggerListener {
        void OnTriggerEnter(Collider&) override { Destroy(); }
    };
    SceneObject& zone = AddZone().Object();
    zone.Add<Fuse>();
    zone.Add<Fuse>();
    AddBall({});
    RunFor(0.1);
    EXPECT_EQ(zone.Get<Fuse>(), nullptr);
}

}  // namespace
}  // namespace engine
