/*
 * Checks how breakable props, solid rocks, a ramp and a speed strip behave when the car, an enemy
 * or a bare ram meets them, and how broken props come back. Each test starts in a quiet race,
 * places its objects around the car, drives or positions it, and lets time pass. The outcome is
 * read from the prop's state, the speeds and places of bodies, the sounds playing at that moment
 * and a count of vibrations.
 */
#include "content/world/Props.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/Tween.h"
#include "gameplay/Layers.h"
#include "gameplay/health/CollidingDamageDealer.h"
#include "gameplay/run/location/Location.h"
#include "gameplay/run/props/CollisionSounds.h"
#include "gameplay/run/props/DestructibleObject.h"
#include "kit/audio/AudioService.h"
#include "support/RaceTest.h"

namespace app {
namespace {

/// As long as the props' templates wait before they rebuild.
constexpr float RecoverDelay = 12;

class PropsTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        StartQuietRace();
        // Subscribed after the race has started, so the count covers only what the test itself
        // causes.
        Device::Get().Vibrated.Subscribe(this, [this](HapticPattern) { ++Vibrations; });
    }

    // The object is created inactive and moved before it is switched on, so it never acts at the
    // template's own position, where it could touch something.
    static SceneObject& Put(const Template& source, const Vec3& position) {
        SceneObject& object = SceneContainer().InstantiateInactive(source);
        object.SetPosition(position);
        object.SetActive(true);
        return object;
    }

    static DestructibleObject& PutProp(const Template& source, const Vec3& position) {
        return Put(source, position).Require<DestructibleObject>();
    }

    static SceneObject& PutWalker(const Vec3& position) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.SetLayer(Layers::Enemy);
        walker.SetPosition(position);
        walker.Add<Rigidbody>({.IsKinematic = true});
        walker.Add<SphereCollider>({});
        return walker;
    }

    // Looks at root objects only, so parts still held inside a prop aren't counted. The condition
    // is a bool and adds 0 or 1.
    static size_t PartsOnShow() {
        size_t count = 0;
        for (const SceneObject* root : World::Get<SceneGraph>().Roots())
            count += root->IsActive() && root->Get<DestructibleObjectPart>();
        return count;
    }

    // True only while the sound is playing, so a test must ask soon after the hit, and must wait
    // for silence before it expects the same sound again.
    bool IsHeard(std::string_view sound) const {
        return Resolve<AudioService>().Player3D().IsAudioDataPlaying(Sound(sound));
    }

    int Vibrations = 0;
};

TEST_F(PropsTest, TheCarSmashesThroughEveryKindWithoutSlowingOrJumping) {
    const Template kinds[] = {Props::Barrel, Props::Cactus,      Props::Tyres,
                              Props::Fence,  Props::StreetLight, Props::Snowman};
    std::vector<Ref<DestructibleObject>> props;
    // The size is read before the prop is added, so the six stand at z = 14, 19, 24, 29, 34 and
    // 39. The drive below ends at 44, past the last one.
    for (const Template& kind : kinds) props.emplace_back(PutProp(kind, {0, 0, 14.f + 5 * props.size()}));

    Do("stick 0 1");
    ASSERT_TRUE(RunUntil([&] { return props.front()->IsDestructed(); }));
    EXPECT_TRUE(IsHeard("props/barrel"));
    const auto& body = Car().Object().Require<Rigidbody>();
    const float speed = body.Velocity().z;
    // A car that got stuck would never reach 44, but its speed check would fail first, and
    // HasFailure then ends the loop.
    while (Car().Object().Position().z < 44 && !HasFailure()) {
        RunFrames(1);
        EXPECT_GT(body.Velocity().z, speed * 0.9f);
        EXPECT_LT(Car().Object().Position().y, 0.15f);
    }
    for (const auto& prop : props) EXPECT_TRUE(prop->IsDestructed()) << prop->Object().Name();
    EXPECT_EQ(Vibrations, std::ssize(kinds));
}

TEST_F(PropsTest, AnEnemyBreaksOnlyWhatIsOnScreenAndNeverVibrates) {
    // Both cacti get a walker at their very position, so the only difference between them is
    // whether the place is in view.
    const Vec3 near{5, 0, 5}, far{50, 0, -50};
    const DestructibleObject& seen = PutProp(Props::Cactus, near);
    const DestructibleObject& unseen = PutProp(Props::Cactus, far);
    PutWalker(near);
    PutWalker(far);
    RunFor(0.1);
    EXPECT_TRUE(seen.IsDestructed());
    EXPECT_FALSE(unseen.IsDestructed());
    EXPECT_EQ(Vibrations, 0);
}

TEST_F(PropsTest, ItRebuildsOnlyAfterUnpausedTimeWithNobodyInside) {
    DestructibleObject& post = PutProp(Props::StreetLight, {6, 0, 6});
    const SceneObject& pole = *post.Object().Find("Pole");
    const Vec3 standing = pole.Position();
    SceneObject& walker = PutWalker({6, 0, 6});
    // The delay has run out by now, but the walker still stands in the prop's place and holds the
    // rebuilding back.
    RunFor(RecoverDelay + 1);
    EXPECT_LT(pole.Position().y, 0.6f) << "it lies on the ground";
    EXPECT_FALSE(post.Object().Find("Underlay")->IsActive());

    walker.Destroy();
    Pause().Pause();
    RunFor(RecoverDelay + 1);
    Pause().Continue();
    // Neither the 13 seconds with the walker nor the 13 paused ones may count. With 11 running
    // seconds the prop is still one short of its 12, and the 2 that follow take it to 13.
    RunFor(RecoverDelay - 1);
    EXPECT_TRUE(post.IsDestructed());

    RunFor(2);
    EXPECT_FALSE(post.IsDestructed());
    EXPECT_EQ(post.Object().GetLayer(), Layers::DestructibleObject);
    EXPECT_LT(glm::distance(pole.Position(), standing), 0.01f);
    EXPECT_TRUE(post.Object().Find("Underlay")->IsActive());

    // Breaking it a second time shows that the rebuilt prop reacts to contact again and doesn't
    // merely look whole.
    PutWalker({6, 0, 6});
    RunFor(0.1);
    EXPECT_TRUE(post.IsDestructed());
}

TEST_F(PropsTest, PartsSinkAwayAndThePropReturnsOffScreen) {
    DestructibleObject& crate = PutProp(Props::Crate, {6, 0, 6});
    crate.DestructWithImpulse({});
    EXPECT_EQ(Vibrations, 1);
    EXPECT_EQ(PartsOnShow(), 4u);

    // At 12.5 seconds the parts are still on show; 1.5 seconds later, at 14, they must be gone.
    RunFor(RecoverDelay + 0.5);
    EXPECT_EQ(PartsOnShow(), 4u) << "they take a second to sink";
    RunFor(1.5);
    EXPECT_EQ(PartsOnShow(), 0u);
    EXPECT_FALSE(crate.Object().Require<MeshRenderer>().IsEnabled());

    // The car is moved away so that the crate's place leaves the view. Until then the crate stayed
    // broken and hidden although its delay was over.
    Car().Object().SetPosition({40, 0, -40});
    EXPECT_TRUE(RunUntil([&] { return !crate.IsDestructed(); }, 3));
    EXPECT_TRUE(crate.Object().Require<MeshRenderer>().IsEnabled());
}

TEST_F(PropsTest, PiecesLeapUpAndAsideAndCarryOnWithTheCarThatBrokeThem) {
    constexpr float Lift = 7, Scatter = 6, Spin = 7, CarriedShare = 0.8f;
    struct Case {
        Template Kind;
        /// Whether it flies into parts of its own, or else the nodes of its model come loose.
        bool HasParts;
    };
    for (const auto& [kind, hasParts] : {Case{Props::Crate, true}, Case{Props::StreetLight, false}}) {
        SCOPED_TRACE(kind.Name());
        Car().Object().SetPosition({0, 0, -10});
        DestructibleObject& prop = PutProp(kind, {0, 0, 12});
        Do("stick 0 1");
        ASSERT_TRUE(RunUntil([&] { return prop.IsDestructed(); }));
        // Read as soon as the prop breaks, because the pieces' speed is judged against the car's
        // speed at that moment.
        const float carSpeed = Car().Object().Require<Rigidbody>().Velocity().z;
        ASSERT_GT(carSpeed, 10);

        std::vector<const Rigidbody*> pieces;
        if (hasParts) {
            // Parts of a broken Crate are found among the scene's roots, while the loosened nodes
            // of a StreetLight remain children of the prop.
            for (const SceneObject* root : World::Get<SceneGraph>().Roots()) {
                if (root->IsActive() && root->Get<DestructibleObjectPart>())
                    pieces.push_back(&root->Require<Rigidbody>());
            }
        } else {
            for (const Rigidbody* node : prop.Object().GetAllInChildren<Rigidbody>()) pieces.push_back(node);
        }
        ASSERT_FALSE(pieces.empty());
        for (const Rigidbody* piece : pieces) {
            const Vec3 velocity = piece->Velocity();
            EXPECT_NEAR(velocity.y, Lift, 0.6f);
            // The car's share is taken off first: at a car speed of 20, 16 is subtracted from z,
            // and what remains must be about 6 long in whichever direction the piece flew.
            EXPECT_NEAR(glm::length(Vec2(velocity.x, velocity.z - carSpeed * CarriedShare)), Scatter, 0.6f);
            EXPECT_NEAR(glm::length(piece->AngularVelocity()), Spin, 0.7f);
            if (hasParts) {
                EXPECT_NEAR(piece->Object().Position().x, 0, 0.3f) << "from the middle of the prop";
                EXPECT_NEAR(piece->Object().Position().y, 0.5f, 0.3f);
            }
        }
        Steer({0, 0});
        prop.Object().Destroy();
        RunFor(1);
    }
}

TEST_F(PropsTest, ACreepingCarOnlyBumpsIntoARockOrAProp) {
    SceneObject& rock = AddSolidProp(SceneObject::Create("Rock"), Bounds::Around({6, 1, 6}, {1, 1, 1}));
    SceneContainer().Inject(rock);
    const DestructibleObject& barrel = PutProp(Props::Barrel, {-6, 0, 6});
    for (const float x : {6.f, -6.f}) {
        SCOPED_TRACE(x);
        Car().Object().SetPosition({x, 0, 1});
        Steer({0, 0.2f});
        EXPECT_TRUE(RunUntil([&] { return IsHeard("car/bump"); }, 2));
        EXPECT_FALSE(IsHeard("car/crash") || IsHeard("props/barrel"));
        Steer({0, 0});
        // Gives the rock's bump time to fade. If it were still playing, the barrel's turn would
        // pass on the old sound.
        RunFor(2);
    }
    // The barrel does break at this creeping speed; only its own breaking sound is replaced by the
    // bump.
    EXPECT_TRUE(barrel.IsDestructed());
}

TEST_F(PropsTest, ACarAtTheBumpingSpeedItselfCrashes) {
    // A ram that keeps its speed exactly, so that the prop hears the speed that the boundary is set at.
    const auto strike = [this](const Vec3& from, float speed) {
        SceneObject& ram = SceneObject::Create("Ram");
        // Kept inactive until its parts are added, its damage dealer is initialised and injection
        // is done, so no component starts half prepared. The velocity is set after activation.
        ram.SetActive(false);
        ram.SetLayer(Layers::Player);
        ram.SetPosition(from);
        auto& body = ram.Add<Rigidbody>({.UsesGravity = false, .Drag = 0, .FreezeRotation = true});
        ram.Add<SphereCollider>({.Radius = 0.5f});
        ram.Add<CollidingDamageDealer>({.CarBody = body}).InitializePropertyGroup(Car().CurrentEntity());
        SceneContainer().Inject(ram);
        ram.SetActive(true);
        body.SetVelocity(Axis::Forward * speed);
        return &ram;
    };
    SceneObject& rock = AddSolidProp(SceneObject::Create("Rock"), Bounds::Around({6, 1, 8}, {1, 1, 1}));
    SceneContainer().Inject(rock);
    // The boundary belongs to the crash: 0.1 below SlowSpeed bumps, and exactly SlowSpeed crashes.
    const struct {
        float Speed;
        const char* Heard;
        const char* NotHeard;
    } cases[] = {{CollisionSounds::SlowSpeed - 0.1f, "car/bump", "car/crash"},
                 {CollisionSounds::SlowSpeed, "car/crash", "car/bump"}};
    for (const auto& [speed, heard, notHeard] : cases) {
        SCOPED_TRACE(speed);
        SceneObject* ram = strike({6, 1, 2}, speed);
        EXPECT_TRUE(RunUntil([&] { return IsHeard(heard); }, 2));
        EXPECT_FALSE(IsHeard(notHeard));
        ram->Destroy();
        // The same sounds are asked about again with the barrel, so the rock's must have ended
        // first.
        ASSERT_TRUE(RunUntil([&] { return !IsHeard(heard); }, 5));

        DestructibleObject& barrel = PutProp(Props::Barrel, {-6, 0, 8});
        ram = strike({-6, 1, 2}, speed);
        ASSERT_TRUE(RunUntil([&] { return barrel.IsDestructed(); }, 2));
        EXPECT_EQ(IsHeard("car/bump"), speed < CollisionSounds::SlowSpeed);
        EXPECT_EQ(IsHeard("props/barrel"), speed >= CollisionSounds::SlowSpeed);
        ram->Destroy();
        barrel.Object().Destroy();
        ASSERT_TRUE(RunUntil([&] { return !IsHeard("car/bump") && !IsHeard("props/barrel"); }, 5));
    }
}

TEST_F(PropsTest, APauseHoldsPiecesInTheAir) {
    DestructibleObject& cone = PutProp(Props::Cone, {6, 0, 6});
    // Taken before the break, while the piece is still found among the cone's children.
    const SceneObject& piece = cone.Object().GetInChildren<Rigidbody>()->Object();
    cone.DestructWithImpulse({});
    RunFor(0.2);
    Pause().Pause();
    RunFor(3);
    EXPECT_GT(piece.Position().y, 1);
    Pause().Continue();
    RunFor(3);
    EXPECT_LT(piece.Position().y, 0.6f);
}

TEST_F(PropsTest, ADestroyedPropLeavesOtherTweensAlone) {
    SceneObject& prop = Put(Props::Cactus, {6, 0, 6});
    // This tween runs on an unrelated object, so it would stop only if the prop's removal ended
    // more than the prop's own tweens.
    const Tween other = Tweens::Scale(SceneObject::Create("Other"), 2, 5);
    prop.Destroy();
    RunFrames(2);
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(PropsTest, ASolidPropStopsTheCarWithACrash) {
    SceneObject& rock = AddSolidProp(SceneObject::Create("Rock"), Bounds::Around({0, 1, 20}, {2, 1, 2}));
    SceneContainer().Inject(rock);
    Do("stick 0 1");
    ASSERT_TRUE(RunUntil([&] { return IsHeard("car/crash"); }, 4));
    RunFor(0.2);
    EXPECT_LT(Car().Object().Position().z, 18);
}

TEST_F(PropsTest, ARampThrowsTheCarAndAStripSpeedsItUp) {
    Put(Props::SpeedArea, {0, 0, -22});
    Put(Props::Ramp, {0, 0, 15});
    Car().Object().SetPosition({0, 0, -55});
    Do("stick 0 1");
    // Runs until the car has passed z, then gives its forward speed. Calls must go in order of
    // rising z, since a place already passed returns at once with the present speed.
    const auto speedAt = [&](float z) {
        EXPECT_TRUE(RunUntil([&] { return Car().Object().Position().z > z; }));
        return Car().Object().Require<Rigidbody>().Velocity().z;
    };
    // Stored first because the order in which a macro's arguments are evaluated isn't fixed, and
    // the strip has to be measured before z = 8.
    const float boosted = speedAt(-17);
    EXPECT_GT(boosted, speedAt(8) * 1.3f);
    // Only the waiting is wanted here: the car should be in the air at 24 and back on the ground
    // by 45.
    speedAt(24);
    EXPECT_GT(Car().Object().Position().y, 2);
    speedAt(45);
    EXPECT_LT(Car().Object().Position().y, 0.15f);
}

}  // namespace
}  // namespace app
