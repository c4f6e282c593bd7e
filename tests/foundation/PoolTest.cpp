/*
 * Borrows objects from a pool, gives them back, and checks which instance comes next and in what
 * state. The pool queues returned instances by template, and the effect player draws from it and
 * returns each effect when it ends. Tests compare addresses to tell a reused instance from a new
 * one.
 */
#include "engine/render/particles/Emitters.h"
#include "engine/scene/Scenes.h"
#include "foundation/effects/PlayEffect.h"
#include "foundation/pool/SceneObjectPool.h"
#include "support/EngineTest.h"

namespace foundation {
namespace {

class PoolTest : public EngineTest {
protected:
    Container Services;
    SceneObjectPool Pool{Services, false};
    Template Crate = Template::Define("Crate", [](SceneObject&) {});
    Template Spark = Template::Define("Spark", [](SceneObject& root) {
        root.SetLocalScale(2);
        // The short duration lets a test wait for the effect to end by itself.
        root.Add<ParticleSystem>({.Emitters = {emitters::Flash(Colors::White, 1)}, .Duration = 0.1f});
    });
};

TEST_F(PoolTest, InstancesComeBackInactiveInTheOrderOfTheirReturn) {
    SceneObject &first = Pool.Get(Crate), &second = Pool.Get(Crate);
    EXPECT_FALSE(first.IsActiveSelf());
    // Taken from its parent and switched on, so that Return has both to undo.
    second.SetParent(nullptr);
    second.SetActive(true);
    Pool.Return(second, Crate);
    Pool.Return(first, Crate);
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_EQ(second.Parent()->Name(), "PooledObjectsParent");
    EXPECT_NE(&Pool.Get(Spark), &second);
    // The one returned first is lent first, whatever the order in which they were made.
    EXPECT_EQ(&Pool.Get(Crate), &second);
    EXPECT_EQ(&Pool.Get(Crate), &first);
}

TEST_F(PoolTest, AnInstanceReturnedTwiceIsLentOnceAndADestroyedOneNever) {
    SceneObject &destroyed = Pool.Get(Crate), &twice = Pool.Get(Crate);
    Pool.Return(destroyed, Crate);
    Pool.Return(twice, Crate);
    // Had this queued the crate again, both calls to Get below would hand out the same object. The
    // destroyed crate is ahead of it in the queue and has to be skipped.
    Pool.Return(twice, Crate);
    destroyed.Destroy();
    RunFrames(1);
    EXPECT_EQ(&Pool.Get(Crate), &twice);
    EXPECT_NE(&Pool.Get(Crate), &twice);
    Pool.Return(twice, Crate);
    EXPECT_EQ(&Pool.Get(Crate), &twice);
}

TEST_F(PoolTest, OnlyAGlobalPoolOutlivesItsScene) {
    SceneObjectPool global(Services, true);
    // These are Refs because the scene change may destroy the objects, and an empty Ref shows it.
    const Ref local = Pool.Get(Crate), kept = global.Get(Crate);
    Pool.Return(*local, Crate);
    global.Return(*kept, Crate);
    // Leaves an effect in play while the scene is replaced.
    PlayEffect(Pool, Spark, {});
    World::Get<Scenes>().Add({.Name = "Next"});
    World::Get<Scenes>().LoadNow("Next");
    EXPECT_FALSE(local);
    EXPECT_EQ(&global.Get(Crate), kept.Get());
}

TEST_F(PoolTest, AnEffectReturnsWhenItStopsOrLosesItsParent) {
    ParticleSystem* const effect = PlayEffect(Pool, Spark, {1, 2, 3}, {.Scale = 5});
    EXPECT_EQ(effect->Object().Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(effect->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return !effect->Object().IsActiveSelf(); }));

    SceneObject& gun = SceneObject::Create("Gun");
    EXPECT_EQ(PlayEffect(Pool, Spark, {}, {.Parent = &gun}), effect);
    // The scale of 5 belonged to the earlier use. The template's 2 must be back.
    EXPECT_EQ(effect->Object().WorldScale(), Vec3(2));
    // The effect has to leave a parent that is switched off, even though it has not finished, and
    // is then ready to be lent again.
    gun.SetActive(false);
    EXPECT_TRUE(gun.Children().empty());
    EXPECT_EQ(PlayEffect(Pool, Spark, {}), effect);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(PlayEffect(Pool, {}, {}), nullptr);
}

}  // namespace
}  // namespace foundation
