/*
 * Drives boss fights through the running game, from the paused intro, through the marked arena and
 * the fenced battle, to the pick-ups, rewards and result. A test starts a plan, advances by frames
 * or seconds, puts the car inside with EnterArena() and ends the boss with Kill() or
 * GoToNextPart(), checking scene, HUD, camera and run state between those steps. The order of the
 * steps matters, because an assertion describes the stage the previous wait has reached. Tests
 * that loop over field sizes, bosses or stages call Relaunch() after each round, while those that
 * loop over fights stay in one race and wait for the next intro's pause.
 */
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/canvas/text/Text.h"
#include "engine/models/ModelInstance.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/GroundDecal.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/enemies/BaseEnemy.h"
#include "gameplay/enemies/boss/arena/FenceView.h"
#include "gameplay/health/HealthBar.h"
#include "gameplay/run/RunRewards.h"
#include "gameplay/run/hud/InRaceHud.h"
#include "gameplay/run/pickups/InteractiveObject.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"
#include "model/shop/content/ContentGenerators.h"
#include "support/BossTest.h"

namespace app {
namespace {

// The reading helpers keep nothing between calls and search the live scene or race afresh. A value
// needed for a later comparison has to be stored by the test before it advances the game.
class BossArenaTest : public BossTest {
protected:
    // Looks at the first entry of the tally and no further, so it is the boss's count where the
    // boss heads that list. An empty tally gives 0, and two deaths recorded under the first entry
    // give 2.
    int BossDeaths() const {
        const auto& deaths = Race().GameMaster()->DiedEnemies();
        return deaths.empty() ? 0 : deaths.front().Count;
    }

    // Groups on inactive objects are left out, so the number of values depends on what is shown at
    // that moment. Two readings can be compared pair by pair if the same groups are active in
    // both.
    std::vector<float> HudAlphas() const {
        std::vector<float> alphas;
        for (const CanvasGroup* group : Race().Hud().Object().GetAllInChildren<CanvasGroup>()) {
            if (group->Object().IsActive()) alphas.push_back(group->Alpha());
        }
        return alphas;
    }

    // The clip is matched by address rather than by name. A stopped source that still holds the
    // boss clip does not count, and neither does a source playing something else.
    static bool IsBossMusicPlaying() {
        return std::ranges::any_of(FindActive<AudioSource>(), [](const AudioSource* source) {
            return source->IsPlaying() && source->Clip() == &Sound("music/boss")->AudioClips.front().AudioClip;
        });
    }

    // Returns null when no active object has such a name, so a caller has to check the result
    // before reading a position from it.
    static const SceneObject* Pointer() {
        for (const Component* component : FindActive<Component>()) {
            if (component->Object().Name().ends_with("Pointer")) return &component->Object();
        }
        return nullptr;
    }

    /// The desert's plan with its first wave cut short, up to its boss's intro.
    void StartAfterAWave() {
        MakeQuiet(LevelId::Desert);
        LevelConfig& level = ConfigOf(LevelId::Desert);
        level.NeedToCreateEnemiesOnScene = true;
        // The part is copied before it is cut down, so the edits below change this copy and not
        // the object the plan pointed to. The cast is to a reference and throws std::bad_cast if
        // the level's first part is of another type.
        auto waves = std::make_shared<EnemiesSpawnPartConfig>(
            dynamic_cast<const EnemiesSpawnPartConfig&>(*level.GamePlan.Parts.front()));
        waves->Parts.resize(1);
        waves->Parts.front().Duration = 1;
        // The shortened copy has to be in the plan before StartRace(), which begins the race from
        // this configuration.
        level.GamePlan.Parts.front() = waves;
        StartRace(LevelId::Desert);
        GroupOf(PropertyGroupId::JustAGun).Deactivate();
        // A fatal assertion returns from this helper alone. The test that called it carries on,
        // already marked as failed.
        ASSERT_TRUE(RunUntil([this] { return CanTap("boss/skip"); }));
    }

    static bool IsPointerShown() {
        return std::ranges::any_of(FindActive<Component>(), [](const Component* component) {
            return component->Object().Name().ends_with("Pointer");
        });
    }
};

TEST_F(BossArenaTest, OnlyADoubleTapSkipsTheIntro) {
    StartPlan({{"Butcher", 0}});
    Tap("boss/skip");
    // Long enough for the first tap's hint to lapse. The next tap therefore counts as a first one
    // again and leaves the game paused, and the skip comes from the two taps that follow each
    // other directly.
    RunFor(2.2);
    Tap("boss/skip");
    EXPECT_TRUE(IsPaused()) << "the hint had gone before the second tap";

    Tap("boss/skip");
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(CanTap("boss/skip"));
    EXPECT_TRUE(IsPointerShown());
    // The intro's bands go with it.
    for (const Text* text : FindActive<Text>()) EXPECT_NE(text->Term(), "Boss_Warning");
}

TEST_F(BossArenaTest, ABattlefieldWithoutRoomForTheCarInsideItsFenceIsRefused) {
    // Each size is too small along one axis and full along the other, so width and depth are each
    // shown to be refused on their own.
    for (const Vec2& size : {Vec2(3, 2 * HalfDepth), Vec2(2 * HalfWidth, 3)}) {
        SCOPED_TRACE(size.x);
        // Has to be set before StartPlan(), so that the arena is built with this size.
        FieldSize = size;
        StartPlan({{"Butcher", 0}});
        ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }));
        RunFrames(1);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Battlefield size is too small")));
        Relaunch();
    }
}

TEST_F(BossArenaTest, TheIntroSlidesInItsWarningAndThenTheBossesName) {
    StartPlan({{"Butcher", 0}});
    // Finds the text by its term, then climbs its parents to the nearest one named "Band", since
    // it is the band that moves. A band missing in any sampled frame throws and so fails the test.
    const auto bandOf = [](const std::string& term) -> const RectTransform& {
        for (const Text* text : FindActive<Text>()) {
            if (text->Term() != term) continue;
            for (const SceneObject* above = text->Object().Parent(); above; above = above->Parent()) {
                if (above->Name() == "Band") return *above->Get<RectTransform>();
            }
        }
        throw std::logic_error("no text " + term);
    };
    // Where each band stands, in frames: off the screen, then on its way, then at rest.
    std::map<std::string, std::set<int>> steps;
    // Each slides straight across, never up or down.
    std::map<std::string, std::set<float>> heights;
    for (int frame = 0; frame < 120; ++frame) {
        for (const std::string term : {"Boss_Warning", "Boss_Butcher"}) {
            // Positions are sorted into steps of 100: an x of 1080 becomes 11, and an x of 40
            // becomes 0. A leap from off the screen straight to rest would leave two steps, short
            // of the four wanted, and step 0 means less than 50 from the resting place.
            steps[term].insert(static_cast<int>(std::round(bandOf(term).AnchoredPosition().x / 100)));
            // The heights are kept unrounded, so even a tiny vertical drift adds a second value to
            // the set and fails the check below.
            heights[term].insert(bandOf(term).AnchoredPosition().y);
        }
        RunFrames(1);
    }
    for (const auto& [term, places] : steps) {
        EXPECT_GE(places.size(), 4u) << term << " slides in rather than leaps";
        EXPECT_TRUE(places.contains(0)) << term;
        EXPECT_EQ(heights[term].size(), 1) << term;
    }
}

TEST_F(BossArenaTest, TheIntroShowsTheBossAloneThenTheGroundIsMarkedAndTheWayPointedUntilTheFenceRises) {
    StartPlan({{"Butcher", 0}});
    const SceneObject& body = Boss().Object().GetInChildren<ModelInstance>()->Renderers().at(0)->Object();
    // The boss is a child of its arena, so the parent gives access to the outline and to the focus
    // point used later on.
    const SceneObject& arena = *Ref(Boss().Object().Parent());
    const GroundDecal& outline = arena.Require<GroundDecal>();
    RunFor(1);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(body.GetLayer(), Layers::WorldUI);
    // The view is turned on the boss's upper body.
    const SceneObject& eye = Ref(Camera::Main())->Object();
    const Vec3 toBoss = Normalized(Boss().Object().Position() + 2.8f * Axis::Up - eye.Position());
    // Rounding can lift the dot product of two unit vectors slightly above 1, where acos gives NaN
    // and the comparison would fail. The cap at 1 prevents that, here and in the other angle
    // checks.
    EXPECT_LT(glm::degrees(std::acos(std::min(glm::dot(eye.Forward(), toBoss), 1.f))), 5);
    EXPECT_THAT(HudAlphas(), testing::Each(testing::FloatNear(0, 0.01f)));
    EXPECT_FALSE(outline.IsEnabled());

    ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }));
    RunFor(0.5);
    EXPECT_EQ(body.GetLayer(), Layers::Enemy);
    EXPECT_TRUE(outline.IsEnabled());
    EXPECT_EQ(outline.Look().Size, Vec2(2 * HalfWidth, 2 * HalfDepth));
    const Vec3 car = Car().Object().Position();
    const Vec3 centre = Boss().Object().Position();
    ASSERT_TRUE(Pointer());
    // The pointer stands 5 units from the car on the line to the boss. With the car at (0, 0, -20)
    // and the boss at the origin, it belongs at (0, 0, -15).
    EXPECT_LT(glm::distance(Pointer()->Position(), car + 5.f * Normalized(centre - car)), 0.05f);
    EXPECT_THAT(FindActive<FenceView>(), testing::IsEmpty());

    EnterArena({0, 0, -15});
    RunFor(1);
    EXPECT_FALSE(outline.IsEnabled());
    EXPECT_FALSE(IsPointerShown());
    std::vector<std::pair<Vec3, float>> fences;
    // Each side is reduced to its rounded offset from the boss and its x scale, which is its
    // length. Sides offset along z span the width, and sides offset along x span the depth.
    // Rounding permits an exact comparison, provided that the half sizes are whole numbers.
    for (const FenceView* fence : FindActive<FenceView>())
        fences.emplace_back(glm::round(fence->Object().Position() - centre), fence->Object().LocalScale().x);
    EXPECT_THAT(fences, testing::UnorderedElementsAre(std::pair(Vec3(0, 0, HalfDepth), 2 * HalfWidth),
                                                      std::pair(Vec3(0, 0, -HalfDepth), 2 * HalfWidth),
                                                      std::pair(Vec3(HalfWidth, 0, 0), 2 * HalfDepth),
                                                      std::pair(Vec3(-HalfWidth, 0, 0), 2 * HalfDepth)));
    // The view leans towards the boss, by a share of the way.
    const Vec3 focus = Ref(arena.Find("FightFocus"))->Position();
    const Vec3 way = VectorOps::WithY(Boss().Object().Position() - Car().Object().Position(), 0);
    // The focus lies 0.4 of the way from the car to the boss, measured flat. With 15 units between
    // them, it is 6 units ahead of the car.
    EXPECT_LT(glm::distance(focus, Car().Object().Position() + 0.4f * way), 0.3f);
}

TEST_F(BossArenaTest, EachBossStandsUprightFacingTheViewInItsIntroAndStaysUprightAsItFights) {
    // Degrees between the boss's up and the world's: a tank turns about its own up, so it would keep a lean for good.
    const auto lean = [] { return glm::degrees(std::acos(std::min(glm::dot(Boss().Object().Up(), Axis::Up), 1.f))); };
    for (const char* name : {"Butcher", "Frank", "Brainer", "Goliath", "WreckingBall"}) {
        SCOPED_TRACE(name);
        StartPlan({{name, 0}});
        RunFor(1);
        ASSERT_TRUE(IsPaused());
        const Vec3 toEye = VectorOps::WithY(Ref(Camera::Main())->Object().Position() - Boss().Object().Position(), 0);
        // A dot product of 0.9 allows about 26 degrees between the boss's front and the camera,
        // with height ignored.
        EXPECT_GT(glm::dot(Boss().Object().Forward(), Normalized(toEye)), 0.9f) << "the intro shows its front";
        EXPECT_LT(lean(), 0.1f) << "in the intro";

        EnterArena({0, 0, -15});
        float most = 0;
        for (int frame = 0; frame < 8 * Fps; ++frame) {
            RunFrames(1);
            // Keeps the worst lean of the whole stretch, so a tilt that rights itself before the
            // end is still caught.
            most = std::max(most, lean());
        }
        EXPECT_LT(most, 0.1f) << "in the fight";
        Relaunch();
    }
}

TEST_F(BossArenaTest, EachFightsBarShowsItsBossHealthAndEachIntroCanBeSkipped) {
    StartPlan({{"Frank", 0}, {"Frank", 0}});
    // Looks the bar up through the current boss at each call, so the same lambda serves both
    // fights.
    const auto bar = [] {
        const SceneObject& arena = *Ref(Boss().Object().Parent());
        return arena.GetInChildren<HealthBar>()->Object().Require<Slider>().Value();
    };
    for (const int fight : {1, 2}) {
        SCOPED_TRACE(fight);
        // Wants exactly one such text, so a second copy of the hint on screen would also fail.
        const auto isHinted = [] { return std::ranges::count(Texts(), "Tap again to skip") == 1; };
        ASSERT_TRUE(RunUntil([this] { return CanTap("boss/skip"); }));
        EXPECT_FALSE(isHinted()) << "before any tap";
        Tap("boss/skip");
        EXPECT_TRUE(RunUntil(isHinted, 0.6));
        if (fight == 1) {
            // The hint fades when no second tap follows, and the next tap is a first one again.
            RunFor(3);
            EXPECT_FALSE(isHinted());
            Tap("boss/skip");
            EXPECT_TRUE(RunUntil(isHinted, 0.6));
        }
        Tap("boss/skip");
        EXPECT_FALSE(IsPaused());
        EnterArena({0, 0, -15});
        EXPECT_FLOAT_EQ(bar(), 1);
        // Taking 0.3 of the maximum, say 60 of 200, has to bring the bar to 0.7.
        Boss().Health().ApplyDamage(0.3f * Boss().Health().MaxHealth(), DamageDealerType::Player);
        RunFor(1.5);
        EXPECT_NEAR(bar(), 0.7f, 0.01f);
        // Ends this fight so that the plan moves on to its second boss, whose intro the next round
        // waits for.
        Boss().Health().Kill(DamageDealerType::Player);
    }
}

TEST_F(BossArenaTest, EachSideOfTheFenceRisesAsEvenSectionsFromEndToEnd) {
    StartPlan({{"Butcher", 0}});
    EnterArena({0, 0, -15});
    RunFor(1.5);
    ASSERT_EQ(FindActive<FenceView>().size(), 4);
    for (const FenceView* fence : FindActive<FenceView>()) {
        const SceneObject& side = fence->Object();
        // The side's own right axis in world terms, made positive so that a side turned by 180
        // degrees is still measured from low to high. Taking the dot product with the bounds'
        // corners gives a true span because the sides lie along the world's x or z axis.
        const Vec3 along = glm::abs(side.Rotation() * Axis::Right);
        const float length = side.LocalScale().x;
        std::vector<std::pair<float, float>> spans;
        for (const MeshRenderer* section : side.GetAllInChildren<MeshRenderer>()) {
            const Bounds bounds = section->WorldBounds();
            spans.emplace_back(glm::dot(bounds.Min, along), glm::dot(bounds.Max, along));
            EXPECT_GT(bounds.Max.y, 1) << "still under the ground";
        }
        ASSERT_FALSE(spans.empty());
        // Pairs sort by where they begin, which puts the sections in order along the side,
        // whatever order the search found them in.
        std::ranges::sort(spans);
        const float middle = glm::dot(side.Position(), along);
        // Evenly spaced from one end to the other; each has a post that stands a little over its neighbour.
        const float pitch = length / static_cast<float>(spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            const float centre = (spans[i].first + spans[i].second) / 2;
            // A side of length 12 with 4 sections has a pitch of 3, so the centres belong at 4.5
            // and 1.5 before the middle and at 1.5 and 4.5 after it.
            EXPECT_NEAR(centre, middle - length / 2 + (static_cast<float>(i) + 0.5f) * pitch, 0.25f) << i;
            EXPECT_NEAR(spans[i].second - spans[i].first, pitch, 0.5f) << i;
        }
    }
}

TEST_F(BossArenaTest, EachFenceSectionSpringsOutOfTheGroundAfterTheOneBeforeItInEveryFight) {
    StartPlan({{"Butcher", 0}, {"Butcher", 0}});
    std::vector<size_t> counts;
    for (const int fight : {1, 2}) {
        SCOPED_TRACE(fight);
        // The intro pauses the game, so this wait also carries the second round from the first
        // boss's death to the next intro.
        ASSERT_TRUE(RunUntil([this] { return IsPaused(); }));
        EnterArena({0, 0, -15});
        const std::vector<FenceView*> sides = FindActive<FenceView>();
        ASSERT_EQ(sides.size(), 4);
        // The record of one section's rise. Start is its height when first seen, Peak the highest
        // so far, and Begun the first frame in which it has left Start, or -1 while it has not
        // moved.
        struct Rise {
            const SceneObject* Section;
            float Start, Peak;
            int Begun = -1;
            bool Dipped = false;
        };
        std::vector<std::vector<Rise>> rises;
        for (const FenceView* side : sides) {
            std::vector<Rise>& row = rises.emplace_back();
            for (const MeshRenderer* section : side->Object().GetAllInChildren<MeshRenderer>()) {
                const float y = section->Object().LocalPosition().y;
                row.push_back({&section->Object(), y, y});
            }
            // Orders the row by place along the side, so that index i - 1 is the neighbour whose
            // start is compared with that of section i.
            std::ranges::sort(row, {}, [](const Rise& rise) { return rise.Section->LocalPosition().x; });
            counts.push_back(row.size());
        }
        for (int frame = 0; frame < Fps; ++frame) {
            RunFrames(1);
            for (std::vector<Rise>& row : rises) {
                for (Rise& rise : row) {
                    const float y = rise.Section->LocalPosition().y;
                    // A drop counts as a dip as long as the section has not yet reached its
                    // resting height of 0. Falling from -0.30 to -0.31 is a dip, while settling
                    // from 0.05 back to 0 is the end of the spring.
                    if (y < rise.Peak - 1e-4f && rise.Peak < 0) rise.Dipped = true;
                    rise.Peak = std::max(rise.Peak, y);
                    if (rise.Begun < 0 && y > rise.Start + 1e-3f) rise.Begun = frame;
                }
            }
        }
        for (const std::vector<Rise>& row : rises) {
            ASSERT_GT(row.size(), 3);
            for (size_t i = 0; i < row.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_LT(row[i].Start, -0.5f) << "under the ground at first";
                EXPECT_FALSE(row[i].Dipped) << "it only goes up until it passes its height";
                EXPECT_GT(row[i].Peak, 0.02f) << "it springs a little past its height";
                EXPECT_NEAR(row[i].Section->LocalPosition().y, 0, 1e-3f);
                // Neighbours may start in the same frame. The check after this loop makes sure
                // that the row as a whole is staggered, with the last section more than 3 frames
                // behind the first.
                if (i > 0) EXPECT_GE(row[i].Begun, row[i - 1].Begun);
            }
            EXPECT_GT(row.back().Begun, row.front().Begun + 3);
        }
        Boss().Health().Kill(DamageDealerType::Player);
    }
    // Sides as long as before, with as many sections.
    ASSERT_EQ(counts.size(), 8);
    // The first four counts belong to the first fight and the last four to the second. Each half
    // is sorted because the sides may be found in another order: 9, 5, 9, 5 and 5, 9, 5, 9 both
    // become 5, 5, 9, 9.
    std::ranges::sort(counts.begin(), counts.begin() + 4);
    std::ranges::sort(counts.begin() + 4, counts.end());
    EXPECT_TRUE(std::equal(counts.begin(), counts.begin() + 4, counts.begin() + 4));
}

TEST_F(BossArenaTest, TheBossIsOutOfReachUntilTheCarIsWellInside) {
    // The number beside the name is the boss's level, read back from its entity below.
    StartPlan({{"Butcher", 3}});
    ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }));
    const Vec3 centre = Boss().Object().Position();
    // Puts the car 1 unit inside the near edge of the field. That is within the outline but not
    // deep enough to begin the fight.
    Car().Object().SetPosition(centre + Vec3(0, 0, 1 - HalfDepth));
    RunFor(0.5);

    std::array<Collider*, 1> found;
    EXPECT_THAT(Physics::OverlapSphere(centre, 5, Layers::Enemy, found), testing::IsEmpty());
    EXPECT_FALSE(Boss().IsFighting());

    EnterArena({0, 0, -15});
    // The same query that found nothing before the fight now finds the boss, so its collider can
    // be hit from here on.
    EXPECT_EQ(Physics::OverlapSphere(centre, 5, Layers::Enemy, found).size(), 1);
    EXPECT_EQ(Boss().GetEntity().Level(), 3);
    EXPECT_EQ(Boss().Health().CurrentHealth(),
              Boss().GetEntity().GetPropertyGroup(PropertyGroupId::Health).Get<float>(PropertyId::MaxAmount));
    EXPECT_EQ(Look()["run"].Get<float>("boss_health"), 1);
}

TEST_F(BossArenaTest, TheBattleClearsTheWavesAwayAndItsEndWinsTheLevel) {
    StartAfterAWave();
    ASSERT_GT(Look()["run"].Get<int>("enemies"), 1);

    RunFor(3);
    const size_t pickUps = Race().IOSpawner().SpawnedCount();
    EnterArena({0, 0, -15});
    // The one enemy left is the boss, so the walkers of the wave are gone as soon as the battle
    // begins.
    EXPECT_EQ(Look()["run"].Get<int>("enemies"), 1);
    // Starting the battle may remove pick-ups but must not add to them.
    EXPECT_LE(Race().IOSpawner().SpawnedCount(), pickUps);

    Boss().Health().Kill(DamageDealerType::Player);
    RunFor(3);
    EXPECT_EQ(Look()["run"].Get<std::string>("result"), "Victory");
}

TEST_F(BossArenaTest, OnlyTheCarBeginsTheFight) {
    StartAfterAWave();
    ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }));
    const Vec3 centre = Boss().Object().Position();
    std::vector<BaseEnemy*> walkers = FindActive<BaseEnemy>();
    ASSERT_FALSE(walkers.empty());
    // Puts an ordinary enemy close to the centre, much nearer than the offset at which the tests
    // bring the car in, while the car itself stays outside.
    walkers.front()->Object().SetPosition(centre + Vec3(2, 0, -3));
    RunFor(0.3);
    EXPECT_FALSE(Boss().IsFighting());
    EXPECT_TRUE(IsPointerShown());
    EnterArena({0, 0, -15});
}

TEST_F(BossArenaTest, AnArenaServesASecondFight) {
    // The levels differ on purpose: 4, then 0. As the same boss object returns, its health has to
    // come out lower the second time, which shows that it was set up anew.
    StartPlan({{"Goliath", 4}, {"Goliath", 0}});
    Car().Health().AppendBlocks(100);
    // Serves as an identity to compare with and is not read through later.
    const UAIAgentBoss* first = &Boss();
    std::vector<float> healths;
    int heavyTaps = 0;
    // The comparison adds 1 for a heavy tap and 0 for any other pattern. The fixture is the key of
    // the subscription, and the same key removes it after the loop.
    Device::Get().Vibrated.Subscribe(
        this, [&](HapticPattern pattern) { heavyTaps += pattern == HapticPattern::HeavyImpact; });
    for (const int fight : {1, 2}) {
        ASSERT_TRUE(RunUntil([this] { return IsPaused(); }));
        EXPECT_EQ(&Boss(), first);
        EnterArena({0, 0, -12});
        EXPECT_EQ(FindActive<FenceView>().size(), 4);
        healths.push_back(Boss().Health().CurrentHealth());
        RunFor(5);

        const size_t pickUps = Race().IOSpawner().SpawnedCount();
        // Taken just before the kill, so that heavy taps from the five seconds of battle are not
        // counted as the one for the fall.
        const int taps = heavyTaps;
        Boss().Health().Kill(DamageDealerType::Player);
        // No frame runs between the kill and this check, so the pick-ups have to appear within the
        // call to Kill() itself.
        EXPECT_GE(Race().IOSpawner().SpawnedCount(), pickUps + 3);
        RunFor(0.2);
        EXPECT_EQ(BossDeaths(), fight);
        EXPECT_EQ(heavyTaps, taps + 1) << "one heavy tap as it falls";
    }
    Device::Get().Vibrated.Unsubscribe(this);
    EXPECT_GT(healths[0], healths[1]);
    EXPECT_GT(healths[1], 0);
}

TEST_F(BossArenaTest, ABeatenBossLeavesARingOfPickUpsEachOfADifferentKind) {
    // The desert's Butcher leaves three to five of four kinds, on a ring of 4 around where it fell.
    StartPlan({{"Butcher", 0}, {"Butcher", 0}, {"Butcher", 0}, {"Butcher", 0}});
    Car().Health().AppendBlocks(100);
    for (const int fight : {1, 2, 3, 4}) {
        SCOPED_TRACE(fight);
        ASSERT_TRUE(RunUntil([this] { return IsPaused(); }));
        EnterArena({0, 0, -12});
        // Pick-ups that were already lying around are remembered by address, so that what the boss
        // leaves can be told apart from them. No frame runs before the second search, so nothing
        // else has time to spawn.
        const std::vector<InteractiveObjectBase*> before = FindActive<InteractiveObjectBase>();
        const Vec3 fell = Boss().Object().Position();
        Boss().Health().Kill(DamageDealerType::Player);

        std::vector<std::string> kinds;
        for (const InteractiveObjectBase* pickUp : FindActive<InteractiveObjectBase>()) {
            if (std::ranges::find(before, pickUp) != before.end()) continue;
            kinds.push_back(pickUp->Config().Name);
            // Height is dropped from both points, so the ring is measured on the ground.
            EXPECT_NEAR(glm::distance(VectorOps::WithY(pickUp->Object().Position(), 0), VectorOps::WithY(fell, 0)), 4,
                        0.3f)
                << kinds.back();
        }
        EXPECT_GE(kinds.size(), 3);
        // Even when five are due, four kinds without a repeat allow no more than four.
        EXPECT_LE(kinds.size(), 4);
        std::ranges::sort(kinds);
        // Finding equal neighbours reveals a repeat because the names are sorted first: a, b, a
        // becomes a, a, b.
        EXPECT_TRUE(std::ranges::adjacent_find(kinds) == kinds.end())
            << "twice of a kind: " << testing::PrintToString(kinds);
        RunFor(0.2);
    }
}

TEST_F(BossArenaTest, AFallenBossIsWatchedFromAfarUntilItBlowsUpAndThenTheViewGoesBackToTheCar) {
    StartPlan({{"Butcher", 0}});
    EnterArena({0, 0, -12});
    RunFor(2);
    // Stored before the kill, as the checks below need the place after the boss itself is gone.
    const Vec3 fell = Boss().Object().Position();
    Boss().Health().Kill(DamageDealerType::Player);
    const SceneObject& eye = Ref(Camera::Main())->Object();
    // Reads the camera's position and direction at each call, so it follows the view as it moves
    // from the boss to the car.
    const auto degreesOff = [&eye](const Vec3& target) {
        return glm::degrees(std::acos(std::min(glm::dot(eye.Forward(), Normalized(target - eye.Position())), 1.f)));
    };
    RunFor(1.2);
    EXPECT_NEAR(glm::distance(eye.Position(), fell), 56, 2);
    EXPECT_LT(degreesOff(fell), 5);
    // Comes to 3.7 seconds after the kill, by which time the view has to be back at its usual
    // distance from the car.
    RunFor(2.5);
    EXPECT_NEAR(glm::distance(eye.Position(), Car().Object().Position()), 44, 1) << "the car's own view";
    EXPECT_LT(degreesOff(Car().Object().Position()), 5);
}

TEST_F(BossArenaTest, StoppingThePartInAnyStateLeavesNothingBehind) {
    enum Stage { Intro, Waiting, Battle };
    for (const Stage stage : {Intro, Waiting, Battle}) {
        SCOPED_TRACE(stage);
        StartPlan({{"Frank", 0}});
        // Read before any time passes, so these are the values the HUD has to return to. The later
        // comparison goes pair by pair and also fails if the number of active groups has changed.
        const std::vector<float> shown = HudAlphas();
        // One second is still within the intro, and five are past it, with the arena waiting.
        // Battle starts from that same wait and then brings the car in.
        RunFor(stage == Intro ? 1 : 5);
        if (stage == Battle) EnterArena({0, 0, -15});
        RunFor(0.6);

        EXPECT_TRUE(IsBossMusicPlaying());

        Race().GameMaster()->GoToNextPart();
        RunFor(5);
        EXPECT_FALSE(IsBossMusicPlaying());
        EXPECT_FALSE(IsPaused());
        EXPECT_FALSE(IsPointerShown());
        EXPECT_THAT(FindActive<FenceView>(), testing::IsEmpty());
        EXPECT_THAT(FindActive<UAIAgentBoss>(), testing::IsEmpty());
        EXPECT_THAT(HudAlphas(), testing::Pointwise(testing::FloatNear(0.2f), shown));
        // Moving on to the next part counts the boss as dead in each of the three stages, even if
        // the fight never began.
        EXPECT_EQ(BossDeaths(), 1);
        Relaunch();
    }
}

TEST_F(BossArenaTest, TheFightGoesOnAfterARevive) {
    StartPlan({{"Butcher", 0}});
    EnterArena({0, 0, -15});
    Car().Health().Kill(DamageDealerType::Enemy);
    ASSERT_TRUE(RunUntil([this] { return CanTap("ReviveDialog/ad"); }));
    Tap("ReviveDialog/ad");
    ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }));
    RunFor(1);
    EXPECT_TRUE(CanTap("hud/pause"));
    EXPECT_EQ(FindActive<FenceView>().size(), 4);
    // The return of the fence alone would not show that the boss still fights, so the test waits
    // up to 30 seconds for the car to be hurt.
    EXPECT_TRUE(RunUntil([this] { return CarDamage() > 0; }, 30));
}

TEST_F(BossArenaTest, EachBeatenBossAddsItsExperienceToTheRewards) {
    // Stands in for the level's own rewards with a single point of experience, which makes the
    // bosses' share easy to tell in the total.
    struct OnePoint final : ContentGeneratorBase {
        void AddContentTo(ContentList& contents) override {
            contents.push_back(
                std::make_shared<ResourceContent>(CountableItemConfig::Of(CountableItemId::GlobalExperience), 1));
        }
    } generator;
    StartPlan({{"Butcher", 0}, {"Butcher", 0}});
    // Read from the first boss, but valid for both, as the plan lists the same boss at the same
    // level twice.
    const float worth =
        Boss().GetEntity().GetPropertyGroup(PropertyGroupId::Template).Get<float>(PropertyId::GlobalExperience);
    ASSERT_GT(worth, 0);
    while (BossDeaths() < 2) {
        ASSERT_TRUE(RunUntil([this] { return IsPaused(); }));
        // Ends each boss by moving to the next part instead of fighting, which raises BossDeaths()
        // and so ends the loop after the second.
        Race().GameMaster()->GoToNextPart();
    }

    const ContentList rewards =
        TallyRunRewards({.ContentGenerator = &generator, .GameMaster = Race().GameMaster()}, Resolve<CountService>());
    // The generator's point and the bosses' experience are expected in one merged entry. If a boss
    // is worth 50, that is 1 + 2 * 50 = 101.
    EXPECT_EQ(rewards.at(0)->GetFinalAmount(), 1 + 2 * worth);
}

TEST_F(BossArenaTest, ANewRaceMayBeginInTheMiddleOfAnyState) {
    StartPlan({{"Goliath", 0}});
    // Interrupts the race once during the intro and once after it, with no Relaunch() in between,
    // so leftovers of the old arena would meet the new race.
    for (const double seconds : {1, 5}) {
        RunFor(seconds);
        StartRace(LevelId::Desert);
    }
    RunFor(1);
    EnterArena({0, 0, -12});
    RunFor(2);

    // The third interruption comes in the middle of the battle, and the race that follows must not
    // be left paused.
    StartQuietRace();
    RunFor(1);
    EXPECT_FALSE(IsPaused());
}

TEST_F(BossArenaTest, TheFenceHoldsTheCarAndTheBoss) {
    for (const char* name : {"Butcher", "Frank", "Goliath"}) {
        SCOPED_TRACE(name);
        StartPlan({{name, 0}});
        // The drive lasts 35 seconds for each boss, five stick positions of 7 seconds, and the car
        // has to outlive it.
        Car().Health().AppendBlocks(1000);
        EnterArena({0, 0, -15});

        Vec3 reach(0), bossReach(0);
        for (const Vec2& stick : {Vec2(0, -1), Vec2(1, -1), Vec2(0, 0), Vec2(-1, 1), Vec2(1, 0)}) {
            Steer(stick);
            for (int frame = 0; frame < 7 * Fps; ++frame) {
                RunFrames(1);
                // The largest distance from the centre is kept for each axis, whichever side it
                // was reached on, so one value covers two opposite sides of the fence.
                reach = glm::max(reach, glm::abs(Car().Object().Position() - Centre));
                bossReach = glm::max(bossReach, glm::abs(Boss().Object().Position() - Centre));
                // Checked in each frame, so a car pushed through the ground ends the test at once
                // and does not distort the reach.
                ASSERT_GT(Car().Object().Position().y, -0.5f);
            }
        }
        // A car that the fence stopped is about half its width from it.
        EXPECT_NEAR(reach.x, HalfWidth - 1, 0.4f);
        EXPECT_NEAR(reach.z, HalfDepth - 1, 0.4f);
        // The boss keeps a lane free along the fence, so that it can never pin the car there.
        const float keptOff = Boss().Object().Require<CapsuleCollider>().Radius() + 2.5f;
        EXPECT_LE(bossReach.x, HalfWidth - keptOff + 0.01f);
        EXPECT_LE(bossReach.z, HalfDepth - keptOff + 0.01f);
        Relaunch();
    }
}

}  // namespace
}  // namespace app
