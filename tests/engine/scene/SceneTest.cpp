/*
 * Checks the life of scene objects: the order of callbacks, destruction, parenting, placement,
 * scene loads and containers. A probe component writes one letter for each callback into a string
 * owned by the fixture, and most life-cycle tests compare that string with the exact sequence
 * expected. The probe sits on a child of its template's root, so switching or destroying the root
 * also shows that the effect reaches down the tree.
 */
#include "engine/core/OnExit.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct IProbe {
    virtual ~IProbe() = default;
};

/// Writes a letter for each callback.
class Probe : public Component, public IProbe {
public:
    explicit Probe(std::string& trace) : _trace(trace) {}

    Task Tick() {
        while (true) {
            // The wait comes first, so a routine that is ended before its next frame leaves no
            // letter.
            co_await NextFrame();
            _trace += 't';
        }
    }

    /// Waits for ever, and writes the mark when it is ended.
    Task Hold(char mark) {
        // This lives in the coroutine's frame, so the mark is written when the frame is destroyed.
        // The loop itself has no end.
        const OnExit cleanUp([this, mark] { _trace += mark; });
        while (true) co_await NextFrame();
    }

    std::function<void()> WhenUpdated = [] {};

private:
    void Inject(Container&) override { _trace += 'i'; }
    void OnCreate() override { _trace += 'c'; }
    void OnEnable() override { _trace += 'e'; }
    void OnStart() override { _trace += 's'; }
    void OnUpdate() override {
        // Runs before the letter is written, so whatever the hook causes stands ahead of the 'u'
        // in the trace.
        WhenUpdated();
        _trace += 'u';
    }
    void OnDisable() override { _trace += 'd'; }
    void OnDestroy() override { _trace += 'x'; }

    std::string& _trace;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Template::Define("Probe", [this](SceneObject& root) { root.AddChild("Child").Add<Probe>(Trace); });
    }
    // Ending the world makes living probes write their last letters. Trace is a member and is gone
    // before the base class's destructor runs, so the world has to end here.
    ~SceneTest() override { StopWorld(); }

    Probe& MakeProbe() { return *Services.Instantiate("Probe").GetInChildren<Probe>(); }

    std::string Trace;
    Container Services;
};

TEST_F(SceneTest, CallbacksComeInOrderAndRoutinesEndWithTheObject) {
    Probe& probe = MakeProbe();
    SceneObject& root = *probe.Object().Parent();
    probe.StartRoutine(probe.Tick());
    RunFrames(1);
    root.SetActive(false);
    RunFrames(1);
    root.SetActive(true);
    RunFrames(1);
    root.Destroy();
    RunFrames(1);
    // Creation gives "ice", the first frame "sut", switching off 'd', and switching on again 'e'.
    // The third frame gives 'u' without 't', because the routine ended with the switch-off, and
    // there is no second 's'. Destruction gives "dx".
    EXPECT_EQ(Trace, "icesutdeudx");
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndReferencesToItEmpty) {
    Probe& probe = MakeProbe();
    const Ref<IProbe> byInterface = probe.Object().Get<IProbe>();
    const Ref<SceneObject> object = probe.Object();
    probe.Run(probe.Tick());
    probe.WhenUpdated = [&] { probe.Object().Parent()->Destroy(); };
    RunFrames(2);
    // The hook destroys the root in the middle of the first update, so "dx" comes before that
    // update's own 'u'. The probe must stay usable until its callback returns. The task never
    // writes its 't'.
    EXPECT_EQ(Trace, "icesdxu");
    EXPECT_EQ(World::Get<SceneGraph>().ObjectCount(), 0u);

    MakeProbe();  // Takes the freed slots.
    // A new probe now exists, and the old references must stay empty and not find the newcomer.
    EXPECT_FALSE(byInterface);
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(SceneTest, AComponentDestroyedAloneCleansUpItsTasksAndRoutinesAtOnce) {
    Probe& probe = MakeProbe();
    probe.Run(probe.Hold('T'));
    probe.StartRoutine(probe.Hold('R'));
    const Ref<SceneObject> object = probe.Object();
    RunFrames(1);
    probe.Destroy();
    // Compared before another frame runs, which proves that the clean-up happens inside the call.
    // The task ends before the routine, and both after OnDestroy. The second comparison shows that
    // nothing is ended twice.
    EXPECT_EQ(Trace, "icesudxTR");
    RunFrames(1);
    EXPECT_EQ(Trace, "icesudxTR");
    EXPECT_TRUE(object) << "its object stays";
}

TEST_F(SceneTest, AComponentThatWasNeverCreatedIsNeverDestroyed) {
    SceneObject& object = SceneObject::Create("Asleep");
    object.SetActive(false);
    // Added to an inactive object, the probe is neither injected nor created, so it owes no
    // OnDisable or OnDestroy either.
    object.Add<Probe>(Trace);
    object.Destroy();
    RunFrames(1);
    EXPECT_EQ(Trace, "");
}

TEST_F(SceneTest, TheWorldsEndSwitchesOffAndDestroysEvenAKeptObject) {
    Probe& probe = MakeProbe();
    probe.Object().Parent()->KeepAcrossScenes();
    probe.Run(probe.Hold('T'));
    RunFrames(1);
    StopWorld();
    EXPECT_EQ(Trace, "icesudxT");
}

TEST_F(SceneTest, NothingGoesUnderItsOwnBranchOrADestroyedObject) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = root.AddChild("Child");
    SceneObject& grandchild = child.AddChild("Grandchild");
    ASSERT_TRUE(child.IsUnder(root));
    ASSERT_TRUE(grandchild.IsUnder(root));
    EXPECT_FALSE(root.IsUnder(root));
    EXPECT_FALSE(child.IsUnder(grandchild));
    // The object itself counts as a forbidden parent too, although IsUnder says it is not under
    // itself. A refused move must leave the old parent in place.
    for (SceneObject* below : {&root, &child, &grandchild}) {
        EXPECT_THROW(root.SetParent(below), std::logic_error) << below->Name();
        EXPECT_EQ(root.Parent(), nullptr);
    }
    EXPECT_THROW(child.SetParent(&grandchild), std::logic_error);
    EXPECT_EQ(child.Parent(), &root);
    // The grandchild has to leave the child's branch first. Only then can the child go under it
    // without closing a circle.
    grandchild.SetParent(&root);
    child.SetParent(&grandchild);
    EXPECT_EQ(child.Parent(), &grandchild) << "a former child can take its place above";

    SceneObject& gone = SceneObject::Create("Gone");
    gone.Destroy();
    // Unlike a circle, this does not throw: the object simply ends up without a parent, and it
    // must not be destroyed along with the other.
    root.SetParent(&gone);
    RunFrames(1);
    EXPECT_EQ(root.Parent(), nullptr) << "a destroyed object takes no children";
    EXPECT_FALSE(root.IsDestroyed());
}

TEST_F(SceneTest, PlacementFollowsTheHierarchyOnLeftHandedAxes) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    // The result is dropped on purpose. Reading the position before the parent moves means that a
    // world position remembered from here would fail the check below.
    child.Position();
    parent.SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(2);
    // The local (0, 0, 1) doubles to (0, 0, 2), a quarter turn about Y carries forward to right,
    // (2, 0, 0), and the parent's place makes it (12, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);

    // Leaving the parent keeps the place in the world, so the local position becomes the world
    // position.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-5f);
    EXPECT_LT(Angle(child.Rotation(), LookRotation(Axis::Right)), 0.01f);
    EXPECT_LT(glm::distance(EulerAngles(Euler(55, 200, 10)), Vec3(55, 200, 10)), 0.01f);
}

TEST_F(SceneTest, ALoadEndsTheOldScenesTasksAndTweensButKeepsKeptObjects) {
    Scenes& scenes = World::Get<Scenes>();
    scenes.Add({.Name = "First", .Objects = {"Probe"}});
    scenes.Add({.Name = "Second"});
    scenes.LoadNow("First");
    Probe& probe = *World::Get<SceneGraph>().FindAll<Probe>().at(0);
    probe.Run(probe.Tick());
    Tweens::Move(probe.Object(), Axis::Up, 0.1f).OnComplete([this] { Trace += '!'; });
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();

    scenes.Load(1);
    RunFor(1);
    EXPECT_EQ(scenes.ActiveName(), "Second");
    // No 's', 'u' or 't' means that the old scene was gone before the probe's first update. No '!'
    // means that the tween, which needs only 0.1 s of the second that ran, was dropped without
    // completing.
    EXPECT_EQ(Trace, "icedx");
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AScenesEarlyObjectsStandActiveAndAFallenTreeTakesAllItsBranches) {
    Scenes& scenes = World::Get<Scenes>();
    scenes.Add({.Name = "Loading", .EarlyObjects = {"Probe"}});
    scenes.LoadNow("Loading");
    const std::vector<Probe*> probes = World::Get<SceneGraph>().FindAll<Probe>();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_TRUE(probes[0]->Object().IsActive());

    SceneObject& root = SceneObject::Create("Root");
    SceneObject& branch = root.AddChild("Branch");
    SceneObject& leaf = branch.AddChild("Leaf");
    const size_t before = World::Get<SceneGraph>().ObjectCount();
    root.Destroy();
    EXPECT_TRUE(branch.IsDestroyed());
    EXPECT_TRUE(leaf.IsDestroyed());
    EXPECT_FALSE(leaf.IsActive());
    // Destroying a branch that has already fallen is allowed and must not count twice: the total
    // drops by exactly three.
    leaf.Destroy();
    RunFrames(1);
    EXPECT_EQ(World::Get<SceneGraph>().ObjectCount(), before - 3);
}

TEST_F(SceneTest, ASceneContainerShadowsTheApplicationsAndMakesOnlyEagerBindingsAhead) {
    struct Clock {};
    struct Eager {
        explicit Eager(std::string& trace) { trace += "eager"; }
    };
    struct Lazy {
        explicit Lazy(std::string& trace) { trace += " lazy"; }
    };
    Services.BindInstance(Trace);
    Services.Construct<Clock>();
    Container scene(&Services);
    const Installer installer = [](Container& container) {
        container.Construct<Clock>();
        // Lazy is bound ahead of Eager, so "eager lazy" can only come from Eager being made during
        // the installation. Both get the string from the outer container. The two calls to Resolve
        // add " lazy" once, since they share one instance.
        container.Construct<Lazy, std::string>();
        container.Construct<Eager, std::string>().Eager();
    };
    scene.Install({&installer, 1});

    EXPECT_EQ(&scene.Resolve<Lazy>(), &scene.Resolve<Lazy>());
    EXPECT_EQ(Trace, "eager lazy");
    EXPECT_NE(&scene.Resolve<Clock>(), &Services.Resolve<Clock>());
    // The look-up goes from the scene's container outwards, never from the outer one into the
    // scene's.
    EXPECT_THROW(Services.Resolve<Lazy>(), std::logic_error);
}

}  // namespace
}  // namespace engine
