/*
 * Checks how the weapons around the car look and move in a quiet race. Each test grants a weapon
 * through the console, runs the game until it is there or has settled, and then measures scene
 * objects or the vertices that a trail submits for drawing. Guardians and the swinging ball share
 * one check of their wakes, with the breadth taken from their own colliders.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "gameplay/player/area/BombBehaviour.h"
#include "gameplay/player/area/ChainsView.h"
#include "gameplay/player/area/FireTrail.h"
#include "gameplay/player/area/GuardianView.h"
#include "support/RaceTest.h"
#include "support/Submitted.h"

namespace app {
namespace {

TEST_F(RaceTest, AtRestTheBallAndChainHangsStraightBehindTheCarsBack) {
    StartQuietRace();
    Do("grant Chains");
    // The chain needs time to stop swinging before its rest pose can be measured.
    RunFor(4);
    const SceneObject& chain = FindActive<ChainsView>().at(0)->Object();
    const SceneObject& car = Car().Object();
    ASSERT_EQ(chain.Children().size(), 4u) << "three links and the ball";
    // Starts as the car's back in the car's own space, where z points ahead. Each piece then
    // lowers the bound to its own z, so a piece level with the one before it fails too.
    float behind = -1.9f;
    for (const SceneObject* piece : chain.Children()) {
        // In the car's space the result doesn't depend on where the car stands or which way it
        // faces.
        const Vec3 local = car.InverseTransformPoint(piece->Position());
        EXPECT_NEAR(local.x, 0, 0.05f);
        EXPECT_TRUE(piece->GetInChildren<MeshRenderer>()) << "each piece is seen";
        EXPECT_LT(local.z, behind) << "each piece behind the last, from the car's back";
        behind = local.z;
    }
    const Vec3 ball = car.InverseTransformPoint(chain.Children().back()->Position());
    EXPECT_NEAR(ball.y, 1.15f, 0.1f) << "on the ground";
    EXPECT_LT(ball.z, -4.5f);
}

TEST_F(RaceTest, ABombDropsFromOnHighWithABounceAndSwellsToItsSize) {
    StartQuietRace();
    Do("grant Bombs");
    ASSERT_TRUE(RunUntil([] { return !FindActive<BombBehaviour>().empty(); }));
    // The part that falls and swells is the parent of the fuse, not the bomb's root, so its local
    // position is the height above the bomb's own place.
    const SceneObject& body = *FindActive<BombBehaviour>().at(0)->Object().Find("Fuse")->Parent();
    std::vector<float> heights, scales;
    // Values are taken before each frame runs, so the first pair is the state in which the bomb
    // was found.
    for (int frame = 0; frame < 30; ++frame) {
        heights.push_back(body.LocalPosition().y);
        scales.push_back(body.LocalScale().x);
        RunFrames(1);
    }
    // From two and a half metres up to the ground, a hop of a sixth of that, and at rest.
    EXPECT_FLOAT_EQ(heights.front(), 2.5f);
    // Only the first half is searched for the landing. Over all the frames the lowest value could
    // be the final rest at 0, and no hop would be left after it to measure.
    const auto landing = std::ranges::min_element(heights.begin(), heights.begin() + 15);
    EXPECT_LT(*landing, 0.05f);
    // The highest point from the landing on is the top of the hop, so the start of the fall
    // doesn't count.
    EXPECT_NEAR(*std::max_element(landing, heights.end()), 0.375f, 0.03f);
    EXPECT_EQ(heights.back(), 0);
    // From a fifth of its size, over its size and back.
    EXPECT_FLOAT_EQ(scales.front(), 0.2f);
    EXPECT_NEAR(std::ranges::max(scales), 1.15f, 0.02f);
    EXPECT_EQ(scales.back(), 1);
}

TEST_F(RaceTest, AWeaponThatStandsOnTheCarShowsThereOnlyWhileItIsOwned) {
    StartQuietRace();
    // Counts only renderers that would be drawn. The group's object has to exist on the car even
    // while the weapon isn't owned, since the result of Find is used unchecked.
    const auto shown = [this](const char* group) {
        return std::ranges::count_if(Car().Object().Find(group)->GetAllInChildren<MeshRenderer>(),
                                     &MeshRenderer::IsActiveAndEnabled);
    };
    const auto grant = [this](const char* group, int times = 1) {
        for (int i = 0; i < times; ++i) Do(fmt::format("grant {}", group));
        // The car's look is read only after the grant has had frames to take effect.
        RunFrames(2);
    };
    for (const char* group : {"ElectricCoil", "ElectricCoilEvolution", "ForceFieldEvolution"})
        EXPECT_EQ(shown(group), 0) << group;
    grant("ElectricCoil");
    EXPECT_GT(shown("ElectricCoil"), 0);
    // Makes five grants with the one above; the evolution is granted after these and its companion
    // perk.
    grant("ElectricCoil", 4);
    grant("GoldenCard");
    grant("ElectricCoilEvolution");
    EXPECT_GT(shown("ElectricCoilEvolution"), 0);
    EXPECT_EQ(shown("ElectricCoil"), 0) << "the evolution takes its place";
    grant("ForceField", 5);
    grant("ReinforcedSheathing");
    grant("ForceFieldEvolution");
    EXPECT_GT(shown("ForceFieldEvolution"), 0);
}

/// Expects what the object leaves behind it to lie flat, start under it a little narrower than its collider and fade.
void ExpectAFlatWakeThatFades(const SceneObject& object, float breadth) {
    // The corners below are a reference into this object, so it has to outlive them.
    Submitted drawn(object.Require<TrailRenderer>());
    const std::vector<EffectVertex>& corners = drawn.OnGround();
    // Each piece of the ribbon has four corners, so eight mean at least two pieces.
    ASSERT_GE(corners.size(), 8u) << "a flat ribbon";
    // From the object back: the first piece starts under it.
    const Vec3 start = (corners[0].Position + corners[1].Position) / 2.f;
    EXPECT_LT(glm::distance(Vec2(start.x, start.z), Vec2(object.Position().x, object.Position().z)), 0.05f);
    // The first two corners lie across the ribbon at the object's end. For a breadth of 1 m the
    // width must be above 0.7 m and at most 1 m.
    const float width = glm::distance(corners[0].Position, corners[1].Position);
    EXPECT_GT(width, breadth * 0.7f);
    EXPECT_LE(width, breadth);
    // The last two corners are the far end of the oldest piece; its opacity must be under a third
    // of that at the object.
    EXPECT_LT(corners[corners.size() - 2].Rgba.a, corners[0].Rgba.a / 3) << "it fades behind";
}

TEST_F(RaceTest, GuardiansCircleOverTheShouldersEachLeavingAFlatWakeThatFades) {
    StartQuietRace();
    Do("grant Guardian");
    ASSERT_TRUE(RunUntil([] { return !FindActive<GuardianView>().empty(); }));
    // The wakes need time to grow behind the blades before they are measured.
    RunFor(1);
    for (const GuardianView* blade : FindActive<GuardianView>()) {
        const SceneObject& object = blade->Object();
        EXPECT_NEAR(object.Position().y - Car().Object().Position().y, 1.9f, 0.05f);
        ExpectAFlatWakeThatFades(object, 2 * object.Require<CapsuleCollider>().Radius());
    }
}

TEST_F(RaceTest, ASwingingBallLeavesAFlatWakeThatFades) {
    StartQuietRace();
    Do("grant Chains");
    // Steering sideways makes the ball swing, so that it leaves a wake.
    Do("stick 1 0");
    RunFor(2);
    const SceneObject& ball = *FindActive<ChainsView>().at(0)->Object().Children().back();
    ExpectAFlatWakeThatFades(ball, 2 * ball.Require<SphereCollider>().Radius());
    Do("stick 0 0");
}

TEST_F(RaceTest, AFireTrailsTracksKeepTheirWidthForTwoThirdsOfTheirLifeAndThenNarrow) {
    StartQuietRace();
    Do("grant FireTrail");
    Do("stick 0 1");
    ASSERT_TRUE(RunUntil([] { return !FindActive<FireTrail>().empty(); }));
    const std::vector tracks = FindActive<FireTrail>().at(0)->Object().GetAllInChildren<TrailRenderer>();
    ASSERT_THAT(tracks, testing::SizeIs(2));
    // Running longer than a point lives leaves points of nearly every age on the track, the oldest
    // ones included.
    RunFor(tracks[0]->TrailTime() + 0.5);
    for (const TrailRenderer* track : tracks) {
        Submitted drawn(*track);
        // The rim's strip comes first, then the track's own, from the car back; each piece of it is measured across
        // at its younger end, the first at the car.
        const std::vector<EffectVertex>& vertices = drawn.OnGround();
        // Two strips with four vertices a piece make eight for each piece of the track.
        const size_t pieces = vertices.size() / 8;
        ASSERT_EQ(pieces, static_cast<size_t>(track->PointCount()));
        std::vector<std::pair<float, float>> widths;
        for (size_t i = 0; i < pieces; ++i) {
            // Skips the whole strip of the rim: with 10 pieces the track's own begin at vertex 40.
            const size_t first = 4 * (pieces + i);
            // Points are stored oldest first. With 10 points, piece 0 starts at the car with life
            // 0, piece 1 at point 9, the newest, and piece 9 at point 1.
            widths.emplace_back(i == 0 ? 0 : track->LifeAt(track->PointCount() - static_cast<int>(i)),
                                glm::distance(vertices[first].Position, vertices[first + 1].Position));
        }
        // Over the last third it narrows evenly to two fifths.
        const float full = widths[0].second;
        EXPECT_GT(full, 0.5f);
        // The factor is 1 up to a life of 2/3, 0.7 at 5/6 and 0.4 at 1.
        for (const auto& [life, width] : widths)
            EXPECT_NEAR(width, full * (1 - 0.6f * std::max(life - 2 / 3.f, 0.f) * 3), 1e-3f) << life;
        // Without a piece this old the loop above would hardly test the narrowing.
        EXPECT_GT(widths.back().first, 0.75f);
    }
    Do("stick 0 0");
}

}  // namespace
}  // namespace app
