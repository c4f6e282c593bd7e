/*
 * Checks clips played alone, clips blended by a state machine, and a leg bent towards a target.
 * All but the smooth-move test, which samples its own model, start from one puppet object, and
 * most read the height of its Body node to tell which clip plays and how far it is. A clip
 * player's pose shows on the nodes while a frame is drawn, whereas an animator's stays on them
 * between frames. The tests therefore read the first inside the draw phase and the second directly
 * after running frames.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/LimbSolver.h"
#include "engine/data/Resources.h"
#include "engine/models/ModelReader.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class AnimationTest : public EngineTest {
protected:
    // Jump's transition names no From, so the trigger can start it from another state, and it goes
    // back to Idle when its clip has run through once. Event handlers are added here, so they come
    // before those a test adds later.
    Animator& AddAnimator() {
        auto& animator = Puppet.Add<Animator>({
            .Model = Instance,
            .States = {{"Idle"}, {.Name = "Run", .SpeedParameter = "Pace"}, {"Jump"}},
            .Transitions = {{.To = "Jump", .When = {{"Hop", Animator::Test::Triggered}}, .Fade = 0},
                            {.From = "Jump", .To = "Idle", .ExitTime = 1},
                            {.From = "Idle", .To = "Run", .When = {{"IsRunning"}}, .Fade = 0.5f}},
        });
        for (const char* name : {"Step", "Start", "Land"}) {
            animator.On(name).Subscribe(this,
                                        [=, this](float value) { Heard.push_back(fmt::format("{} {}", name, value)); });
        }
        return animator;
    }

    float Height() const { return Instance.Node("Body").LocalPosition().y; }

    // Source, Puppet and Instance must keep this order, as members are initialised in the order of
    // declaration and Instance is built from the other two. In Jump the Body climbs evenly from 0
    // to 4 in a second, so its height is four times the clip's time; in Run it stays at 2.
    const Model& Source = Resources::Add("puppet", std::make_unique<Model>(ReadModel(Json::Parse(R"({
        "nodes": [{"name": "Body"}, {"name": "Turret"}],
        "clips": {
            "Idle": {"length": 1, "loop": true},
            "Run": {"length": 0.04, "loop": true, "default": true, "rootMotion": [0, 0, 0.2],
                    "events": [{"time": 0.01, "name": "Step"}], "tracks": {"Body": {"move": [[0, 0, 2, 0]]}}},
            "Jump": {"length": 1, "linear": true, "tracks": {"Body": {"move": [[0, 0, 0, 0], [1, 0, 4, 0]],
                     "turn": [[0, 0, 90, 0]], "scale": [[0, 2, 2, 2]]}},
                     "events": [{"time": 1, "name": "Land", "value": 3}, {"time": 0, "name": "Start"}]}}})"))));
    SceneObject& Puppet = SceneObject::Create("Puppet");
    ModelInstance& Instance = AttachModel(Puppet, Source);
    std::vector<std::string> Heard;
};

TEST_F(AnimationTest, AClipPlaysUntilItEndsOrIsStopped) {
    auto& player = Puppet.Add<ClipPlayer>({.Model = Instance});
    // No clip is named, so the model's default, Run, plays; it loops and does not end by itself.
    RunFor(2);
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());

    player.Play("Jump");
    RunFor(0.9);
    EXPECT_TRUE(player.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, AClipPlayersPoseLastsOnlyWhileTheFrameIsDrawn) {
    auto& player = Puppet.Add<ClipPlayer>({.Model = Instance, .DefaultClip = "Jump"});
    RunFor(0.5);
    player.Stop();
    RunFor(0.3);
    EXPECT_EQ(Height(), 0);

    float drawnHeight = 0;
    Vec3 drawnScale;
    // Reads the nodes in the middle of drawing, the one time at which the player's pose is on
    // them.
    World::At(Phase::DrawWorld).Subscribe(this, [&] {
        drawnHeight = Height();
        drawnScale = Instance.Node("Body").LocalScale();
    });
    World::Current().Draw();
    // Stopped at 0.5 seconds, the player holds that pose: 4 * 0.5 = 2, however long the wait after
    // it.
    EXPECT_NEAR(drawnHeight, 2, 0.1f);
    EXPECT_EQ(drawnScale, Vec3(2));
    EXPECT_EQ(Height(), 0);
    const SceneObject& body = Instance.Node("Body");
    EXPECT_EQ(body.LocalRotation(), NoRotation);
    EXPECT_EQ(body.LocalScale(), Vec3(1));
}

TEST_F(AnimationTest, AClipPlayerSwitchedOffLeavesItsModelAloneAndSwitchedOnStartsOver) {
    auto& player = Puppet.Add<ClipPlayer>({.Model = Instance, .DefaultClip = "Jump"});
    // Starts at a height no clip gives, so a 0 below proves that the handler ran.
    float drawnHeight = -1;
    World::At(Phase::DrawWorld).Subscribe(this, [&] { drawnHeight = Height(); });
    RunFor(0.8);
    player.SetEnabled(false);
    player.Play("Jump");
    RunFor(0.5);
    World::Current().Draw();
    EXPECT_EQ(drawnHeight, 0) << "switched off, it leaves its model alone even when told to play";
    player.SetEnabled(true);
    World::Current().Draw();
    // The clip's time ran on from Play while the player was off: 0.5 seconds give 2.
    EXPECT_NEAR(drawnHeight, 2, 0.1f) << "switched on, it goes on with what it was told to play";
    Puppet.SetActive(false);
    RunFor(0.3);
    Puppet.SetActive(true);
    RunFor(0.25);
    World::Current().Draw();
    // Reactivating the object starts the clip over: 0.25 seconds give 1. Going on from 0.5 would
    // have given at least 3.
    EXPECT_NEAR(drawnHeight, 1, 0.1f);
}

TEST_F(AnimationTest, ASmoothMoveKeepsItsSpeedThroughAKeyAndComesToRestAtTheEnds) {
    const Model model = ReadModel(Json::Parse(R"({"nodes": [{"name": "Body"}],
        "clips": {"Rise": {"length": 2, "tracks": {"Body": {"move": [[0, 0, 0, 0], [1, 0, 1, 0], [2, 0, 3, 0]]}}}}})"));
    // At the middle key it moves at the harmonic mean of its slopes on either side, 1 and 2.
    const auto hermite = [](float from, float to, float startSpeed, float endSpeed, float t) {
        return (2 * t * t * t - 3 * t * t + 1) * from + (t * t * t - 2 * t * t + t) * startSpeed +
               (-2 * t * t * t + 3 * t * t) * to + (t * t * t - t * t) * endSpeed;
    };
    // The harmonic mean is 2 / (1/1 + 1/2) = 4/3. Both segments last one second, so the speeds
    // need no scaling, and the heights come to about 0.333 and 2.167.
    const float middleSpeed = 4.f / 3;
    for (const auto& [time, height] :
         {std::pair{0.5, hermite(0, 1, 0, middleSpeed, 0.5f)}, std::pair{1.5, hermite(1, 3, middleSpeed, 0, 0.5f)}}) {
        std::vector<NodePose> pose(model.Nodes.size());
        model.GetClip("Rise").Sample(time, pose);
        EXPECT_NEAR(pose.back().Move.y, height, 1e-4f) << time;
    }
}

TEST_F(AnimationTest, ATransitionFadesAndLeavesTheGamesNodesAlone) {
    Animator& animator = AddAnimator();
    Instance.Node("Turret").SetLocalPosition({1, 2, 3});
    animator.SetBool("IsRunning", true);
    RunFor(0.25);
    // The state changes as soon as the fade begins. Halfway through its 0.5 seconds the height is
    // the middle of 0 in Idle and 2 in Run.
    EXPECT_EQ(animator.CurrentState(), "Run");
    EXPECT_NEAR(Height(), 1, 0.15f);
    RunFor(0.3);
    EXPECT_EQ(Height(), 2);
    // No clip has a track for the Turret, so the animator must leave the place the game gave it.
    EXPECT_EQ(Instance.Node("Turret").LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(AnimationTest, ATriggerPlaysAClipOnceAndFreezingHoldsItsEvents) {
    Animator& animator = AddAnimator();
    animator.SetTrigger("Hop");
    RunFor(0.5);
    animator.SetFrozen(true);
    RunFor(2);
    // Frozen at 0.5 seconds, the jump stays at 4 * 0.5 = 2, and the two seconds that pass do not
    // bring Land.
    EXPECT_NEAR(Height(), 2, 0.1f);
    EXPECT_THAT(Heard, ElementsAre("Start 0"));

    animator.SetFrozen(false);
    RunFor(3);
    // A single Start shows that the trigger was used up by the first jump. Land sits at the very
    // end of the clip and must be heard before the state changes.
    EXPECT_THAT(Heard, ElementsAre("Start 0", "Land 3"));
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimationTest, RootMotionAndEventsKeepUpWithFramesLongerThanTheClip) {
    Fps = 10;
    Puppet.SetRotation(Euler(0, 90, 0));
    Animator& animator = AddAnimator();
    Vec3 travelled(0);
    animator.RootMoved.Subscribe(this, [&](const Vec3& way) { travelled += way; });
    animator.SetFloat("Pace", 2);
    animator.Play("Run");
    RunFrames(10);
    // A frame of 0.1 seconds at pace 2 covers 0.2 seconds of clip, five loops of 0.04. Ten frames
    // make 50 loops of 0.2 units each, or 10 units, with one Step per loop. The puppet's yaw of 90
    // turns forward motion into motion along x.
    EXPECT_LT(glm::distance(travelled, Vec3(10, 0, 0)), 1e-3f);
    EXPECT_EQ(Heard.size(), 50);
}

TEST_F(AnimationTest, AnEventMayDestroyItsAnimator) {
    Fps = 10;
    Animator& animator = AddAnimator();
    // Subscribed after the recording handler, so the first Step is noted before the puppet goes.
    // The animator must raise no more of them, and the reference to it must not be used after the
    // frames run.
    animator.On("Step").Subscribe(this, [this] { Puppet.Destroy(); });
    animator.Play("Run");
    RunFrames(3);
    EXPECT_EQ(Heard.size(), 1);
}

TEST_F(AnimationTest, ALimbReachesItsTargetWithTheKneeUp) {
    const ModelInstance& walker = AttachModel(Puppet, "bosses/wrecking_ball");
    SceneObject& knee = walker.Node("ShinRearL");
    SceneObject& foot = walker.Node("FootRearL");
    SceneObject& target = Puppet.AddChild("Target", {-4, 0.5f, -2});
    Puppet.Add<LimbSolver>({walker.Node("ThighRearL"), knee, foot, target});
    RunFrames(1);
    EXPECT_LT(glm::distance(foot.Position(), target.Position()), 1e-2f);
    // The same foot position can be reached with the knee bent either way, so reaching the target
    // alone would not prove the pose.
    EXPECT_GT(knee.Position().y, knee.Parent()->Position().y);

    // A target on the hip gives no direction, and the leg keeps its pose.
    const Vec3 reached = foot.Position();
    target.SetPosition(walker.Node("ThighRearL").Position());
    RunFrames(1);
    // With no distance between hip and target, a direction made by dividing by it would be invalid
    // and would spoil the foot's position.
    EXPECT_LT(glm::distance(foot.Position(), reached), 1e-3f);
}

}  // namespace
}  // namespace engine
