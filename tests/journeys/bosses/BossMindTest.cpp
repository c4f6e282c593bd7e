/*
 * Checks how a boss decides what to do, from the bare choice between scores up to walking and
 * turning in a real fight. The first test builds an agent by hand with two scripted behaviours
 * that log their entries and exits, and reads that log after single frames. The second disables
 * the attacks of real bosses, which leaves their movement to be measured against their own
 * configuration. The last needs no fight and pins the error text of the context that behaviours
 * read from.
 */
#include "engine/models/ModelInstance.h"
#include "engine/physics/Collider.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/enemies/boss/ai/Battlefield.h"
#include "support/BossTest.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

/// Scores what it is told to, and notes what the agent does with it.
class Scripted final : public UAIBehaviour {
public:
    // Keeps a reference to the log, which must outlive the behaviour, because Exit still writes to
    // it while the agent is being destroyed.
    Scripted(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}

    float Evaluate(const UAIContext&) override { return Score; }
    void Enter() override { _calls.push_back("+" + _name); }
    void Exit() override { _calls.push_back("-" + _name); }
    void SetInterruptible(bool value) { _canBeInterrupt = value; }

    float Score = 0;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

// Steps through the choice one frame at a time. Positive scores compete, the first added wins a
// tie, and neither an uninterruptible behaviour nor a paused game lets a change through.
TEST_F(BossTest, TheHighestPositiveScoreRunsAndTheEarlierOfEquals) {
    StartQuietRace();
    std::vector<std::string> calls;
    const Template boss = Template::Define("bosses/Scripted", [&calls](SceneObject& root) {
        // The order of these two lines decides the tie below, and GetAll is expected to return
        // them in the same order.
        root.Add<Scripted>("a", calls);
        root.Add<Scripted>("b", calls);
        root.Add<Battlefield>(1.f);
        root.Add<UAIAgentBoss>(
            {.Config = &Resources::Get<EntityConfig>("bosses/Butcher"),
             .Health = root.Add<Health>(),
             .Animator = root.Add<Animator>({.Model = AttachModel(root, "bosses/butcher"), .States = {{"Idle"}}}),
             .Body = root.Add<SphereCollider>({})});
    });
    auto& agent = SceneContainer().Instantiate<UAIAgentBoss>(boss);
    Scripted& first = *agent.Object().GetAll<Scripted>()[0];
    Scripted& second = *agent.Object().GetAll<Scripted>()[1];
    PlanBossPartConfig part;
    part.BattlefieldSize = {500, 500};
    agent.Setup(part);
    // The exchange hands back the notes and empties the log in one go, so each expectation sees
    // what a single frame added.
    const auto decide = [&](float firstScore, float secondScore) {
        first.Score = firstScore;
        second.Score = secondScore;
        RunFrames(1);
        return std::exchange(calls, {});
    };

    EXPECT_THAT(decide(0, -1), IsEmpty());
    EXPECT_THAT(decide(1, 1), ElementsAre("+a"));
    // An interruptible winner is chosen afresh each frame, so winning again means leaving and
    // entering again.
    EXPECT_THAT(decide(1, 1), ElementsAre("-a", "+a"));
    first.SetInterruptible(false);
    // The higher score of b does not count while a cannot be interrupted.
    EXPECT_THAT(decide(1, 2), IsEmpty());
    first.SetInterruptible(true);
    Pause().Pause();
    EXPECT_THAT(decide(1, 2), IsEmpty());
    Pause().Continue();
    EXPECT_THAT(decide(1, 2), ElementsAre("-a", "+b"));
    EXPECT_THAT(decide(0, 0), ElementsAre("-b"));

    // Destruction must call Exit even on a behaviour that refuses interruption, or whatever it
    // started would have no end.
    second.SetInterruptible(false);
    agent.Object().Destroy();
    EXPECT_THAT(calls, ElementsAre("-b"));
}

TEST_F(BossTest, WithNoAttackInReachTheBossRunsUpToTheCarAndStopsAtTheEdgeOfItsRangeFacingIt) {
    for (const char* name : {"Butcher", "Brainer"}) {
        SCOPED_TRACE(name);
        StartPlan({{name, 0}});
        for (AttackBehaviour* attack : Boss().Object().GetAll<AttackBehaviour>()) attack->SetEnabled(false);
        const auto& entity = Boss().GetEntity();
        // The nearer bound of the range, at which the boss is expected to stop.
        const float nearest =
            entity.GetPropertyGroup(PropertyGroupId::AggressiveRange).Get<Vec2>(PropertyId::CastRadius).x;
        const float speed = entity.GetPropertyGroup(PropertyGroupId::Movement).Get<float>(PropertyId::Speed);
        EnterArena({12, 0, -15});
        // The cosine between the boss's heading and the way to the car, with the height taken out:
        // 1 is straight at it, and 0.95 allows about 18 degrees.
        const auto facing = [this] {
            const Vec3 way = Car().Object().Position() - Boss().Object().Position();
            return glm::dot(Boss().Object().Forward(), Normalized(VectorOps::WithY(way, 0)));
        };

        float fastest = 0;
        // Sixteen steps of a quarter second cover four seconds of approach. The fastest step gives
        // the speed, since starting and stopping would pull an average down.
        for (int step = 0; step < 16; ++step) {
            const Vec3 before = Boss().Object().Position();
            RunFor(0.25);
            const Vec3 walked = Boss().Object().Position() - before;
            fastest = std::max(fastest, glm::length(walked) / 0.25f);
            // The direction of a very short step says little, so slow steps are not compared with
            // the heading.
            if (glm::length(walked) > 0.5f) EXPECT_GT(glm::dot(Boss().Object().Forward(), Normalized(walked)), 0.99f);
        }
        EXPECT_NEAR(fastest, speed, 0.1f * speed);
        EXPECT_NEAR(glm::distance(Car().Object().Position(), Boss().Object().Position()), nearest, 0.5f);
        EXPECT_GT(facing(), 0.95f);

        // Too near to follow, it still turns to face the car.
        const Vec3 boss = Boss().Object().Position();
        // The cross product is a unit vector to the boss's side, so the car lands a quarter turn
        // away and one unit inside the range. The boss must turn on the spot.
        Car().Object().SetPosition(boss + (nearest - 1) * glm::cross(Axis::Up, Boss().Object().Forward()));
        RunFor(0.5);
        EXPECT_LT(glm::distance(Boss().Object().Position(), boss), 0.1f);
        EXPECT_GT(facing(), 0.95f);
        EXPECT_EQ(Boss().Object().Require<Animator>().CurrentState(), "Idle") << "its legs stop with it";
        Relaunch();
    }
}

TEST_F(BossTest, TheContextNamesAnEntryThatIsMissingEmptyOrOfAnotherType) {
    using enum UAIContext::PropId;
    UAIContext context("Frank");
    const auto read = [&] { context.Get<SceneObject>(EnemyTransform); };
    // One message serves for an entry never added, a null one and one of another type, so the text
    // is compared in full each time.
    const auto fails = ThrowsMessage<std::out_of_range>(StrEq("Frank has no initilized EnemyTransform property"));
    EXPECT_THAT(read, fails);
    context.Add<SceneObject>(EnemyTransform, nullptr);
    EXPECT_THAT(read, fails);
    context.Set(EnemyTransform, &Pause());
    EXPECT_THAT(read, fails);
    context.Set(EnemyTransform, &SceneObject::Create("Car"));
    EXPECT_NO_THROW(read());
}

}  // namespace
}  // namespace app
