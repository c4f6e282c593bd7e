/*
 * Checks lines, trails, decals, shadows and particles by the quads they hand to a draw list,
 * before anything is drawn. The fixture fills that list in two ways: Collect() lets the world's
 * renderers submit themselves, while Particles() draws chosen particles of one emitter at an exact
 * age, without a scene object. Both start the list anew and read it back as Quad values, either
 * from the ground's batch or from the air's. The ready emitters are held to general rules and to a
 * table of expected numbers. The atlas tests write pictures of their own and restart the world to
 * use them.
 */
#include "engine/camera/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/TrailFlames.h"
#include "engine/render/particles/Emitters.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/shadows/BlobShadow.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

const Color Orange{1, 0.5f, 0.2f};

/// Hands in what a renderer would draw, as a drawn frame does.
struct SubmitOf : Renderer {
    // C++ lets a derived class take the address of an inherited protected member only when it
    // names it through itself. The resulting pointer still belongs to Renderer, so it works on a
    // plain Renderer reference and no SubmitOf is ever made.
    static void Into(const Renderer& renderer, DrawList& list) { (renderer.*&SubmitOf::Submit)(list); }
};

// One effect quad as its four vertices. Corners 0 and 1 are a picture's top or one end of a ribbon
// piece, 2 and 3 the opposite side, and the side from 1 to 2 gives the length.
struct Quad {
    std::array<Vec3, 4> Corners;
    // Premultiplied by alpha, and taken from the first vertex alone: white at half opacity is
    // (128, 128, 128, 128).
    glm::u8vec4 Rgba;
    std::array<Vec2, 4> Uvs;

    Vec3 Center() const { return (Corners[0] + Corners[1] + Corners[2] + Corners[3]) / 4.f; }
    /// The length of its first side, across a ribbon or a picture.
    float Width() const { return glm::distance(Corners[0], Corners[1]); }
};

/// Reads the quads that the effects hand in to a camera straight above the origin, as the engine works them out
/// before anything is drawn.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition({0, 20, 0});
        eye.SetRotation(Euler(90, 0, 0));
        _camera = &eye.Add<Camera>({.OrthographicSize = 10});
    }

    /// Those that lie on the ground when `onGround`, else those in the air.
    std::vector<Quad> Collect(bool onGround = false) {
        // Starting anew drops the quads of an earlier call; the filled list then stays for
        // GroundDrawingOrder() and Picture() to read.
        Begin();
        for (const Renderer* renderer : World::Get<Graphics>().Renderers()) SubmitOf::Into(*renderer, _list);
        return Read(onGround);
    }

    /// Particles of one emitter, born together at the pose's place, as they are `age` seconds later.
    std::vector<Quad> Particles(const Emitter& emitter, std::span<const Particle> particles, float age,
                                EffectState state = {}) {
        return Particles(emitter, particles, age, emitter.Facing == ParticleFacing::Ground, state);
    }
    /// Only those on the ground when `onGround`, else only those in the air.
    std::vector<Quad> Particles(const Emitter& emitter, std::span<const Particle> particles, float age, bool onGround,
                                EffectState state = {}) {
        Begin();
        // Replaces the clock of the given state. Its second figure is time scaled by the speed
        // multiplier, so at a multiplier of 2 an age of 0.5 gives 1.
        state.Clock = {age, age * state.SpeedMultiplier};
        DrawParticles(_list, emitter, particles, state);
        return Read(onGround);
    }
    static std::vector<Particle> Born(const Emitter& emitter, int count, const EffectPose& origin = {}) {
        std::vector<Particle> particles;
        // Seeds count from 1, so the same emitter and count ask for the same particles on each
        // run, which the exact numbers of the tests rely on.
        for (uint32_t seed = 1; seed <= static_cast<uint32_t>(count); ++seed)
            particles.push_back(Particle::Born(emitter, seed, {}, origin));
        return particles;
    }

    /// The colours of the ground's quads, in the order in which they are drawn.
    std::vector<glm::u8vec4> GroundDrawingOrder() {
        // Reads what the last Collect() or Particles() left in the list, so one of them has to
        // come first.
        EffectBatch& ground = _list.OnGround(GroundOrder::Marks);
        std::vector<glm::u8vec4> order;
        const std::vector<uint32_t>& indices = ground.SortIndices();
        // A quad takes six indices, two triangles, so each sixth index leads to a vertex of the
        // next quad.
        for (size_t i = 0; i < indices.size(); i += 6) order.push_back(ground.Vertices()[indices[i]].Rgba);
        return order;
    }
    const EffectAtlas::Region& Picture(std::string_view name) { return _list.Picture(name); }

    /// From now on the camera looks along the world's z from 20 units before the origin, with x to its right.
    void LookFromTheSide() {
        _camera->Object().SetPosition({0, 0, -20});
        _camera->Object().SetRotation(NoRotation);
    }

    static SceneObject& At(const Vec3& position) {
        SceneObject& object = SceneObject::Create("Effect");
        object.SetPosition(position);
        return object;
    }

    // Goes into the list at each Begin(), so a test that changes the sun or the ground's height
    // sees it in its next Collect().
    Lighting Light;

private:
    void Begin() { _list.Begin(_camera->ViewFor(1), Light, false); }
    std::vector<Quad> Read(bool onGround) {
        // The ground's orders share one batch, so asking for Marks also returns shadows, decals
        // and lying particles.
        const std::vector<EffectVertex>& vertices =
            (onGround ? _list.OnGround(GroundOrder::Marks) : _list.InAir({})).Vertices();
        std::vector<Quad> quads;
        // Four vertices in a row make a quad; an incomplete group at the end would be left out.
        for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
            quads.push_back(
                {{vertices[i].Position, vertices[i + 1].Position, vertices[i + 2].Position, vertices[i + 3].Position},
                 vertices[i].Rgba,
                 {vertices[i].Uv, vertices[i + 1].Uv, vertices[i + 2].Uv, vertices[i + 3].Uv}});
        }
        return quads;
    }

    Camera* _camera;
    DrawList _list;
};

TEST_F(EffectsTest, ALineTapersFlickersWithinItsShareAndItsLightningJumps) {
    // Three points give two pieces, with widths 1, 0.5 and 0 at the points. Were the taper by
    // length, the middle would be 1 - 3 / 7 = 0.57 wide.
    auto& line = At({0, 0, -5})
                     .Add<LineRenderer>({.Points = {{0, 0, 0}, {3, 0, 0}, {7, 0, 0}},
                                         .IsLocal = true,
                                         .StartWidth = 1,
                                         .EndWidth = 0,
                                         .Style = {.IsFlat = true}});
    const std::vector<Quad> straight = Collect(true);
    ASSERT_EQ(straight.size(), 2u);
    EXPECT_NEAR(straight[0].Width(), 1, 1e-4f);
    EXPECT_NEAR(straight[1].Width(), 0.5f, 1e-4f) << "it narrows by its points' count, not by their spacing";
    EXPECT_NEAR(glm::distance(straight[1].Corners[2], straight[1].Corners[3]), 0, 1e-4f) << "it ends in a point";
    EXPECT_NEAR(straight[1].Corners[2].x, 7, 1e-4f);
    EXPECT_NEAR(straight[1].Corners[2].z, -5, 1e-4f) << "its points go with its object";

    // Gone before the next line comes, since Collect() gathers from the whole world.
    line.Object().Destroy();
    At({}).Add<LineRenderer>({.Points = {{0, 0, 0}, {7, 0, 0}},
                              .StartWidth = 1,
                              .Style = {.IsFlat = true},
                              .Jitter = 0.5f,
                              .Flicker = 0.5f});
    float thinnest = 10, widest = 0;
    std::set<float> kinks;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        const std::vector<Quad> bolt = Collect(true);
        ASSERT_EQ(bolt.size(), 10u) << "a kink every 0.7 units";
        EXPECT_EQ(bolt[0].Corners[0], Collect(true)[0].Corners[0]) << "drawing twice in a frame shows one bolt";
        for (const Quad& quad : bolt) {
            thinnest = std::min(thinnest, quad.Width());
            widest = std::max(widest, quad.Width());
            // A kink may stray by the jitter of 0.5, and 0.75 is half the greatest width of 1.5.
            EXPECT_LE(glm::length(Vec2(quad.Center().y, quad.Center().z)), 0.5f + 0.75f);
        }
        // The kink's place is the middle of the first piece's far end; the set counts how many
        // different ones turned up.
        kinks.insert((bolt[0].Corners[2].z + bolt[0].Corners[3].z) / 2);
    }
    // A flicker of 0.5 allows widths from 0.5 to 1.5. The two limits after these ask that much of
    // that range is really used.
    EXPECT_GE(thinnest, 0.5f - 1e-3f);
    EXPECT_LE(widest, 1.5f + 1e-3f);
    EXPECT_LT(thinnest, 0.8f);
    EXPECT_GT(widest, 1.2f);
    EXPECT_GT(kinks.size(), 8u) << "the bolt jumps many times a second";
}

TEST_F(EffectsTest, ARibbonsCoreAndOutlineRunAlongItAndAPointWithoutDirectionAddsNoWidth) {
    const Color outline{0, 0, 1};
    At({}).Add<LineRenderer>({.Points = {{0, 0, 0}, {0, 0, 0}, {5, 0, 0}},
                              .StartWidth = 1,
                              .Tint = Orange.WithAlpha(0.5f),
                              .Style = {.IsFlat = true, .Core = 0.4f, .Outline = outline}});
    const std::vector<Quad> strips = Collect(true);
    // The pieces come strip by strip: 0 and 1 are the outline, 2 and 3 the ribbon, 4 and 5 the
    // core. The first two points coincide, so the odd pieces are those with a length.
    ASSERT_EQ(strips.size(), 3u * 2) << "an outline, the ribbon and its core, each of two pieces";
    EXPECT_NEAR(strips[1].Width(), 1.6f, 1e-4f);
    EXPECT_EQ(strips[1].Rgba, glm::u8vec4(0, 0, 128, 128)) << "the outline is as see-through as the ribbon";
    EXPECT_NEAR(strips[3].Width(), 1, 1e-4f);
    EXPECT_NEAR(strips[5].Width(), 0.4f, 1e-4f);
    EXPECT_EQ(strips[5].Rgba, glm::u8vec4(128));
    // Where a point has no direction there is no way to lie across it, so the width drops to 0
    // rather than to something undefined.
    EXPECT_NEAR(strips[2].Width(), 0, 1e-4f) << "the first point lies on the second";
    for (const Quad& strip : strips) {
        for (const Vec3& corner : strip.Corners) EXPECT_NEAR(corner.y, GroundClearance, 1e-5f) << "it lies level";
    }
}

TEST_F(EffectsTest, ATrailNarrowsWithTheAgeOfEachPoint) {
    auto& trail = At({}).Add<TrailRenderer>({.Time = 2, .Width = 1, .MinVertexDistance = 0.5f});
    // Points half a second apart, so a quarter, a half and three quarters of the way through their life.
    for (int i = 1; i <= 3; ++i) {
        RunFor(0.5);
        trail.Object().SetPosition({0, 0, 2.f * static_cast<float>(i)});
    }
    RunFrames(1);
    // Each piece of the ribbon is measured across at its younger end.
    std::vector<float> widths;
    for (const Quad& quad : Collect()) widths.push_back(quad.Width());
    // The younger ends are 0, 0.5 and 1 second old of a life of 2, so the widths are 1, 0.75 and
    // 0.5. Sorting makes the order of the pieces irrelevant.
    std::ranges::sort(widths);
    EXPECT_THAT(widths, testing::ElementsAre(testing::FloatNear(0.5f, 0.02f), testing::FloatNear(0.75f, 0.02f),
                                             testing::FloatNear(1, 0.02f)));
}

TEST_F(EffectsTest, TrailFlamesStandOnTheirPointsAndFlickerOutOfStep) {
    // With a width of 0 the trail's own ribbon can be told from the flames and is filtered out
    // below by its width.
    auto& trail = At({}).Add<TrailRenderer>({.Time = 100, .Width = 0, .MinVertexDistance = 1});
    trail.Object().Add<TrailFlames>({.Trail = trail, .Height = 2, .ColorOverLife = {Orange}});
    for (int i = 0; i < 3; ++i) {
        RunFrames(1);
        // Each step of 1.5 is longer than the least vertex distance of 1, so it leaves a point.
        trail.Object().SetPosition(trail.Object().Position() + Vec3(1.5f, 0, 0));
    }
    const float nominal = 2 * 0.5f;
    float lowest = 10, highest = 0;
    std::vector<float> firstHeights;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        // Each point has a flame and the smaller tongue within it, after the trail's own ribbon of no width.
        std::vector<Quad> flames;
        for (const Quad& quad : Collect()) {
            if (quad.Width() > 0.01f) flames.push_back(quad);
        }
        std::vector<Quad> cores;
        // Flames and tongues alternate, so the even places stay in flames and the odd ones go to
        // cores. Moving down in place works because 2 * i is never less than i, and the resize
        // then drops the leftovers.
        for (size_t i = 0; i < flames.size() / 2; ++i) {
            cores.push_back(flames[2 * i + 1]);
            flames[i] = flames[2 * i];
        }
        flames.resize(cores.size());
        ASSERT_EQ(flames.size(), static_cast<size_t>(trail.PointCount()));
        const Quad& first = flames[0];
        const Quad& tongue = cores[0];
        const float firstHeight = glm::distance(first.Corners[1], first.Corners[2]);
        EXPECT_NEAR(first.Width() / firstHeight, 0.8f, 0.01f);
        EXPECT_NEAR(glm::distance(tongue.Corners[1], tongue.Corners[2]) / firstHeight, 0.52f, 0.01f);
        EXPECT_NEAR(tongue.Width() / first.Width(), 0.52f, 0.01f);
        EXPECT_EQ(first.Rgba, EffectColor(Orange, 0));
        EXPECT_EQ(tongue.Rgba, glm::u8vec4(255)) << "the tongue covers what is behind it";
        const auto footOf = [](const Quad& quad) { return (quad.Corners[2] + quad.Corners[3]) / 2.f; };
        EXPECT_NEAR(glm::distance(footOf(tongue), footOf(first)) / firstHeight, 0.05f, 0.01f)
            << "the tongue rises from just above the flame's foot";
        firstHeights.push_back(firstHeight);
        for (int i = 0; i < trail.PointCount(); ++i) {
            const Quad& flame = flames[i];
            const Vec3 foot = (flame.Corners[2] + flame.Corners[3]) / 2.f;
            EXPECT_LT(glm::distance(foot, trail.PointAt(i)), 1e-3f) << "a flame stands on its point";
            const float height = glm::distance(flame.Corners[1], flame.Corners[2]);
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
        }
        EXPECT_NE(glm::distance(flames[0].Corners[1], flames[0].Corners[2]),
                  glm::distance(flames[1].Corners[1], flames[1].Corners[2]));
    }
    // The first two limits hold the flicker within about a quarter of the nominal height; the next
    // two make sure that it swings by more than a tenth.
    EXPECT_GT(lowest, 0.78f * nominal);
    EXPECT_LT(highest, 1.25f * nominal);
    EXPECT_LT(lowest, 0.9f * nominal);
    EXPECT_GT(highest, 1.1f * nominal);
    EXPECT_GT(std::ranges::max(firstHeights) - std::ranges::min(firstHeights), 0.2f * nominal)
        << "each flame flickers many times a second";
}

TEST_F(EffectsTest, ABlobShadowFallsAwayFromTheSunFurtherForATallThingAndFadesWithHeight) {
    const Vec3 sun = Lighting().SunDirection;
    const Vec2 away = glm::normalize(Vec2(sun.x, sun.z));
    auto& blob = At({}).Add<BlobShadow>({.Size = {2, 1}, .Height = 1});
    // Gives nothing when no shadow was handed in, so that a test can expect its absence; value()
    // throws where one had to be there.
    const auto shadow = [&] {
        const std::vector<Quad> quads = Collect(true);
        EXPECT_LE(quads.size(), 1u);
        return quads.empty() ? std::optional<Quad>() : quads[0];
    };
    // A sun straight above neither shifts nor stretches the shadow, which leaves the footprint of
    // 2 by 1 times 1.4. The quarter turn shows that the shadow turns with its object.
    Light.SunDirection = {0, -1, 0};
    blob.Object().SetRotation(Euler(0, 90, 0));
    const Quad noon = shadow().value();
    EXPECT_NEAR(noon.Width(), 2 * 1.4f, 1e-3f) << "a little larger than its footprint, for its soft edge";
    EXPECT_NEAR(glm::distance(noon.Corners[1], noon.Corners[2]), 1.4f, 1e-3f);
    EXPECT_LT(glm::distance(glm::normalize(noon.Corners[1] - noon.Corners[0]), blob.Object().Right()), 1e-4f);
    blob.Object().SetRotation(NoRotation);
    // Back to the default sun, the one from which away was taken.
    Light = {};
    blob.Object().SetPosition({30, 0, 0});
    EXPECT_FALSE(shadow()) << "out of view";
    blob.Object().SetPosition({});
    const Quad low = shadow().value();
    const float shift = glm::dot(Vec2(low.Center().x, low.Center().z), away);
    // For a height of 1 the shadow moves by 0.3 of the way that the sun's ray covers sideways
    // while it falls one unit.
    EXPECT_NEAR(shift, 0.3f * glm::length(Vec2(sun.x, sun.z)) / -sun.y, 1e-3f) << "the lower the sun, the further";
    EXPECT_GT(low.Width(), 2 * 1.4f) << "drawn out away from the sun";
    EXPECT_NEAR(low.Center().y, GroundClearance, 1e-4f);
    blob.Object().SetLocalScale({1, 3, 1});
    const Quad tall = shadow().value();
    EXPECT_NEAR(glm::dot(Vec2(tall.Center().x, tall.Center().z), away), 3 * shift, 1e-3f);

    blob.Object().SetLocalScale(1);
    blob.Object().SetPosition({0, 6, 0});
    const Quad high = shadow().value();
    EXPECT_NEAR(high.Center().y, GroundClearance, 1e-4f) << "it lies on the ground under its thing";
    // At 6 units half of the opacity is left, at 12 nothing. What counts is the height above
    // GroundHeight, so raising the ground to 12 brings the full shadow back.
    EXPECT_NEAR(high.Rgba.a, low.Rgba.a / 2.f, 1);
    blob.Object().SetPosition({0, 12, 0});
    EXPECT_FALSE(shadow());
    Light.GroundHeight = 12;
    const Quad raised = shadow().value();
    EXPECT_EQ(raised.Rgba, low.Rgba) << "on ground as high as the thing";
    EXPECT_NEAR(raised.Center().y, 12 + GroundClearance, 1e-4f);
}

/// The way from a picture's centre to the middle of its top edge.
Vec3 TopOf(const Quad& quad) {
    // Half as long as the picture is high; for a picture of size 1 seen from above without a turn
    // it is (0, 0, 0.5).
    return (quad.Corners[0] + quad.Corners[1]) / 2.f - quad.Center();
}

TEST_F(EffectsTest, ParticlesLeaveByTheirShapeAndTurnAsTheyAreTold) {
    const auto launched = [&](const Emitter& emitter, float age = 1) {
        std::vector<Vec3> places;
        for (const Quad& quad : Particles(emitter, Born(emitter, 40), age)) places.push_back(quad.Center());
        return places;
    };
    // After one second at speed 3 a particle is 3 units out, and the signs of y tell a full sphere
    // from a half one.
    const std::vector<Vec3> ball = launched({.Shape = EmitterShape::Sphere, .Speed = 3, .Size = 0.01f});
    EXPECT_TRUE(std::ranges::any_of(ball, [](const Vec3& place) { return place.y < -1; }))
        << "a sphere also sends down";
    EXPECT_TRUE(std::ranges::any_of(ball, [](const Vec3& place) { return place.y > 1; }));
    for (const Vec3& place : ball) EXPECT_NEAR(glm::length(place), 3, 0.02f);

    // A box of 4 by 2 reaches 2 and 1 units from its centre. The check of widest then makes sure
    // that the particles do not just start in the middle.
    const std::vector<Vec3> box = launched({.Shape = EmitterShape::Box, .BoxSize = {4, 0, 2}, .Size = 0.01f});
    float widest = 0;
    for (const Vec3& place : box) {
        EXPECT_LE(std::abs(place.x), 2);
        EXPECT_LE(std::abs(place.z), 1);
        widest = std::max(widest, std::abs(place.x));
    }
    EXPECT_GT(widest, 1.5f);

    const Emitter turned{.Rotation = 90, .Spin = 45};
    // Born when the clock stood at 3, so its own age is 0 at 3 and 1 at 4: the top stands at 90
    // degrees and then at 90 + 45 = 135, turning clockwise from ahead as seen from above.
    const Particle particle = Particle::Born(turned, 1, {.Time = 3, .Travel = 3}, {});
    EXPECT_LT(glm::distance(TopOf(Particles(turned, std::span(&particle, 1), 3).at(0)), Vec3(0.5f, 0, 0)), 1e-4f)
        << "seen from above, its top has turned from ahead to the right";
    EXPECT_LT(glm::distance(TopOf(Particles(turned, std::span(&particle, 1), 4).at(0)),
                            Vec3(0.5f, 0, -0.5f) / std::sqrt(2.f)),
              1e-4f)
        << "and on by its spin in a second of its own life";

    const Emitter flat{.Facing = ParticleFacing::Ground, .IsLocal = true};
    const Particle lying = Particle::Born(flat, 1, {}, {});
    const Quad mark = Particles(flat, std::span(&lying, 1), 0.5f, {.Pose = {.Rotation = Euler(0, 90, 0)}}).at(0);
    EXPECT_LT(glm::distance(TopOf(mark), Vec3(0.5f, 0, 0)), 1e-4f)
        << "a local mark on the ground turns with its object";
    EXPECT_NEAR(mark.Center().y, GroundClearance, 1e-4f);
}

TEST_F(EffectsTest, ASparkPointsTheWayItFliesAndStretchesWithItsSpeed) {
    // Flight and fall lie in the plane of x and y, so the camera has to look along z to see the
    // picture at its true length.
    LookFromTheSide();
    const Emitter spark{.Facing = ParticleFacing::Velocity,
                        .Shape = EmitterShape::Cone,
                        .Direction = {1, 0, 0},
                        .Speed = 4,
                        .Gravity = 10,
                        .Size = 0.2f,
                        .Stretch = 0.5f};
    const Particle particle = Particle::Born(spark, 1, {.Time = 2, .Travel = 2}, {});
    // The spark is 0.3 s old: its velocity is (4, -10 * 0.3), a speed of 5, so its length is 0.2 +
    // 5 * 0.5 = 2.7. It has gone 4 * 0.3 = 1.2 sideways and fallen 0.5 * 10 * 0.09 = 0.45.
    const Quad seen = Particles(spark, std::span(&particle, 1), 2.3f).at(0);
    const Vec3 flight = glm::normalize(Vec3(4, -3, 0));
    EXPECT_LT(glm::distance(glm::normalize(TopOf(seen)), flight), 1e-3f);
    EXPECT_NEAR(glm::length(TopOf(seen)) * 2, 0.2f + 5 * 0.5f, 1e-3f);
    EXPECT_NEAR(glm::dot(seen.Corners[1] - seen.Corners[0], flight), 0, 1e-4f) << "its width lies across its way";
    EXPECT_NEAR(seen.Width(), 0.2f, 1e-4f);
    EXPECT_NEAR(seen.Center().x, 4 * 0.3f, 1e-4f);
    EXPECT_NEAR(seen.Center().y, -5 * 0.3f * 0.3f, 1e-4f);
}

TEST_F(EffectsTest, ACopyOfAnEmitterStreamsRisesOrWaitsAsAsked) {
    const Emitter flash = emitters::Flash(Orange, 1);
    // A life of 5 seconds keeps what was emitted in the count: 0.8 s at 20 a second make 16, give
    // or take one.
    auto& steady =
        At({}).Add<ParticleSystem>({.Emitters = {flash.PerSecond(20).With([](Emitter& e) { e.Lifetime = 5; })}});
    // It emits by the distance covered, and its object stays where it is, so nothing comes.
    auto& travelling = At({}).Add<ParticleSystem>(
        {.Emitters = {flash.PerDistance(2).With([](Emitter& e) { e.Lifetime = 5; })}, .IsLooping = true});
    // The delays add up to 0.75 s, so there is none at 0.6 and one at 0.8.
    auto& late = At({}).Add<ParticleSystem>({.Emitters = {flash.Delayed(0.5f).Delayed(0.25f)}});
    RunFrames(1);
    EXPECT_EQ(steady.ParticleCount(), 0u) << "a stream has no burst";
    EXPECT_EQ(travelling.ParticleCount(), 0u);
    RunFor(0.6);
    EXPECT_EQ(late.ParticleCount(), 0u);
    RunFor(0.2);
    EXPECT_EQ(late.ParticleCount(), 1u);
    EXPECT_NEAR(steady.ParticleCount(), 16, 1);

    const Emitter raised = flash.Raised(2).Raised(1);
    const Particle particle = Particle::Born(raised, 1, {}, {});
    const Quad seen = Particles(raised, std::span(&particle, 1), 0.01f).at(0);
    // Raises add up as well, to 3. A flash sits half its own width above that, hence the
    // subtraction.
    EXPECT_NEAR(seen.Center().y - seen.Width() / 2, 3, 1e-3f);
}

TEST_F(EffectsTest, AFlatRibbonLiesLevelAndShowsItsWholePictureAlongItEvenAtTheEdgeOfTheView) {
    // The view ends at 10 and the lines run at 10.3, but their half width of 0.5 brings them to
    // 9.8. Culling by the points alone would lose them.
    for (const float x : {-10.3f, 10.3f}) {
        At({}).Add<LineRenderer>(
            {.Points = {{x, 0, -4}, {x, 0, 0}, {x, 0, 6}}, .StartWidth = 1, .Style = {.IsFlat = true}});
    }
    const std::vector<Quad> strips = Collect(true);
    ASSERT_EQ(strips.size(), 4u) << "both lines reach into the view by half their width";
    const EffectAtlas::Region& beam = Picture("fx/beam");
    for (const Quad& quad : strips) {
        for (const Vec3& corner : quad.Corners) EXPECT_NEAR(corner.y, GroundClearance, 1e-5f);
    }
    // The middle of three points shows the middle of the picture, 0.5, though it lies 4 of 10
    // units along. The second piece goes on from there to the end.
    EXPECT_NEAR(strips[0].Uvs[0].y, beam.At(0, 0).y, 1e-6f);
    EXPECT_NEAR(strips[0].Uvs[2].y, beam.At(0, 0.5f).y, 1e-6f) << "by points, not by length";
    EXPECT_NEAR(strips[1].Uvs[2].y, beam.At(0, 1).y, 1e-6f);
}

TEST_F(EffectsTest, OnTheGroundMarksLieUnderShadowsUnderDecalsUnderParticles) {
    // Made in the reverse of the order in which they have to be drawn, so that the order of
    // creation cannot give the expected result by itself.
    At({}).Add<ParticleSystem>({.Emitters = {{.Facing = ParticleFacing::Ground, .Burst = 1, .Size = 2}}});
    At({}).Add<GroundDecal>({.Fill = Orange});
    At({}).Add<BlobShadow>({});
    At({}).Add<LineRenderer>({.Points = {{-1, 0, 0}, {1, 0, 0}}, .StartWidth = 1, .Style = {.IsFlat = true}});
    RunFrames(1);
    // Called for the list it fills; the drawing order is then read from the sorted indices, not
    // from the returned quads.
    Collect(true);
    const std::vector<glm::u8vec4> order = GroundDrawingOrder();
    ASSERT_GE(order.size(), 4u);
    // The shadow is the one with more blue than red; orange has less, and the white line and
    // particle have both alike.
    const auto isShade = [](glm::u8vec4 rgba) { return rgba.b > rgba.r; };
    EXPECT_EQ(order.front(), glm::u8vec4(255)) << "the line's mark";
    EXPECT_TRUE(isShade(order[1])) << "the shadow";
    for (size_t i = 2; i + 1 < order.size(); ++i) EXPECT_FALSE(isShade(order[i]) || order[i] == glm::u8vec4(255)) << i;
    EXPECT_EQ(order.back(), glm::u8vec4(255)) << "the particle";
}

TEST_F(EffectsTest, ADecalCoversItsTurnedShapeAndItsProgressGrowsFromTheBack) {
    auto& zone = At({}).Add<GroundDecal>(
        {.Shape = GroundDecal::Outline::Rectangle, .Size = {4, 2}, .Fill = Orange, .Progress = Colors::White});
    zone.Object().SetRotation(Euler(0, 30, 0));
    RunFor(0.5);
    // Projecting onto the object's own axes undoes the turn of 30 degrees, so the corners can be
    // compared with an upright rectangle.
    const Vec3 right = zone.Object().Right(), ahead = zone.Object().Forward();
    const std::vector<Quad> quads = Collect(true);
    float furthestAhead = -10, backmost = 10;
    std::set<std::pair<int, int>> corners;
    for (const Quad& quad : quads) {
        for (const Vec3& corner : quad.Corners) {
            const Vec2 local(glm::dot(corner, right), glm::dot(corner, ahead));
            // Half of 4 by 2, with 0.06 to spare; the corners below are looked for 0.15 inside
            // that half size, at (1.85, 0.85).
            EXPECT_LE(std::abs(local.x), 2.06f);
            EXPECT_LE(std::abs(local.y), 1.06f);
            if (glm::distance(glm::abs(local), Vec2(1.85f, 0.85f)) < 0.01f) corners.insert({local.x > 0, local.y > 0});
            if (quad.Rgba == glm::u8vec4(255)) {
                furthestAhead = std::max(furthestAhead, local.y);
                backmost = std::min(backmost, local.y);
            }
        }
    }
    EXPECT_EQ(corners.size(), 4u) << "it reaches all four corners";
    // The progress runs between -0.85 and 0.85, so half of it ends at 0.
    EXPECT_NEAR(backmost, -(1 - 0.15f), 0.01f);
    EXPECT_NEAR(furthestAhead, 0, 0.01f) << "half its fill time has filled half of it from the back";

    zone.Object().SetLocalScale({2, 5, 1});
    float widest = 0;
    for (const Quad& quad : Collect(true)) {
        for (const Vec3& corner : quad.Corners) widest = std::max(widest, std::abs(glm::dot(corner, right)));
    }
    // Twice the half width of 2, less one 0.15. A rim that grew as well would give 4 - 0.3 = 3.7.
    // The 5 scales the upward axis and does not enter into the width.
    EXPECT_NEAR(widest, 2 * 2 - 0.15f, 0.01f) << "it grows with its object's width, and its rim does not";

    zone.Object().Destroy();
    // Without a rim or a fill the picture is the one quad left. Half a second at 90 degrees a
    // second makes 45.
    auto& marker = At({}).Add<GroundDecal>({.Rim = Orange, .RimWidth = 0, .Picture = "fx/ring", .Spin = 90});
    RunFor(0.5);
    const std::vector<Quad> spun = Collect(true);
    ASSERT_EQ(spun.size(), 1u) << "only its picture";
    EXPECT_LT(glm::distance(TopOf(spun[0]), Vec3(1, 0, 1) / std::sqrt(2.f)), 1e-3f)
        << "an eighth of a turn in half a second, from ahead towards the right";
    marker.Object().Destroy();

    At({}).Add<GroundDecal>({.Fill = Orange});
    std::vector<float> angles;
    for (const Quad& quad : Collect(true)) {
        for (const Vec3& corner : quad.Corners) {
            EXPECT_LE(glm::length(Vec2(corner.x, corner.z)), 1.06f);
            // Corners near the centre tell nothing about the roundness of the edge, so they are
            // left out.
            if (glm::length(Vec2(corner.x, corner.z)) > 0.5f) angles.push_back(std::atan2(corner.z, corner.x));
        }
    }
    std::ranges::sort(angles);
    // Repeats the first angle one turn later, so that the gap across the end of the sorted list is
    // measured too. No gap may exceed 2 * Pi / 48, or 7.5 degrees.
    angles.push_back(angles.front() + 2 * Pi);
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_LT(angles[i] - angles[i - 1], 2 * Pi / 48 + 1e-3f);
}

/// The ready emitters as the game makes them at some size.
struct Preset {
    // Matched against the table in ReadyEffectsKeepTheirLooks, which lists the presets in the same
    // order.
    std::string_view Name;
    std::function<Emitter(float size)> Make;
    /// Whether its particles, once their first push is spent, go up (1) or down (-1); 0 where neither holds.
    int Drift = 0;
    // Whether doubling the size also doubles the width of a particle. Sparks is the one preset for
    // which this is not asked.
    bool SizeGrowsAlike = true;
    // Tells from which batch the particles are read: the ground's or the air's.
    bool LiesFlat = false;
};

const Preset Presets[] = {
    {"Flash", [](float size) { return emitters::Flash(Orange, size); }},
    {"Halo", [](float size) { return emitters::Halo(Orange, size); }},
    {"Sparks", [](float size) { return emitters::Sparks(Orange, size); }, 0, false},
    {"Twinkles", [](float size) { return emitters::Twinkles(Orange, size); }, 1},
    {"Smoke", [](float size) { return emitters::Smoke(Orange, size); }, 1},
    {"Dust", [](float size) { return emitters::Dust(Orange, size); }, 1},
    {"Fireball", [](float size) { return emitters::Fireball(Orange, size); }, 1},
    {"Flames", [](float size) { return emitters::Flames(Orange, size, size * 0.3f); }, 1},
    {"Shockwave", [](float size) { return emitters::Shockwave(Orange, size); }, 0, true, true},
    {"Stain", [](float size) { return emitters::Stain("fx/scorch", Orange, size); }, 0, true, true},
};

/// How much a particle shows: its strongest channel over its width.
float Presence(const Quad& quad) {
    // A product, so that a particle may vanish by darkening or by shrinking: half as bright at
    // half the width counts a quarter.
    return static_cast<float>(std::max({quad.Rgba.r, quad.Rgba.g, quad.Rgba.b})) / 255 * quad.Width();
}

TEST_F(EffectsTest, ReadyParticlesShowAtBirthFadeByDeathDriftTheirWayAndGrowWithTheirSize) {
    for (const Preset& preset : Presets) {
        SCOPED_TRACE(preset.Name);
        const Emitter emitter = preset.Make(1);
        const auto seen = [&](const Emitter& made, std::span<const Particle> some, float age) {
            return Particles(made, some, age, preset.LiesFlat);
        };
        // At least one particle, so that the average height below does not divide by 0.
        const int count = std::max(emitter.Burst, 1);
        const std::vector<Particle> particles = Born(emitter, count);
        auto& system = At({}).Add<ParticleSystem>({.Emitters = {emitter}});
        RunFrames(1);
        EXPECT_EQ(system.ParticleCount(), static_cast<size_t>(emitter.Burst)) << "it bursts at once";
        EXPECT_GT(emitter.Burst, 0);
        system.Object().Destroy();

        const std::vector<Quad> born = seen(emitter, particles, 0.01f);
        ASSERT_EQ(born.size(), static_cast<size_t>(count));
        for (const Particle& particle : particles) {
            // Goes by the particle's own lifetime, which may differ from one to the next: 0.5 is
            // halfway through its life.
            const auto at = [&](float life) {
                return seen(emitter, std::span(&particle, 1), particle.Lifetime * life);
            };
            const Quad birth = at(0.001f).at(0);
            EXPECT_GT(std::max({birth.Rgba.r, birth.Rgba.g, birth.Rgba.b}), 127) << "it shows from its birth";
            float fullest = 0;
            for (float life = 0; life < 1; life += 0.1f) fullest = std::max(fullest, Presence(at(life).at(0)));
            EXPECT_LT(Presence(at(0.999f).at(0)), 0.15f * fullest) << "it has faded by its death";
        }

        if (preset.Drift != 0) {
            // Late, when the first push should be spent, yet before the shortest life ends, so
            // that the same particles are in both averages.
            const float age = emitter.Lifetime.Min * 0.95f;
            const auto height = [&](float at) {
                float sum = 0;
                // The lower edge is measured, since swelling alone can raise the centre of a
                // particle.
                for (const Quad& quad : seen(emitter, particles, at)) sum += quad.Center().y - quad.Width() / 2;
                return sum / static_cast<float>(count);
            };
            EXPECT_GT((height(age) - height(age - 0.05f)) * static_cast<float>(preset.Drift), 0);
        }

        // The same particles are drawn by an emitter made at size 2, so chance plays no part and
        // places can be compared one by one.
        const std::vector<Quad> twice = seen(preset.Make(2), particles, 0.3f * emitter.Lifetime.Min);
        const std::vector<Quad> once = seen(emitter, particles, 0.3f * emitter.Lifetime.Min);
        ASSERT_EQ(twice.size(), once.size());
        for (size_t i = 0; i < once.size(); ++i) {
            EXPECT_NEAR(twice[i].Center().x, 2 * once[i].Center().x, 1e-3f);
            EXPECT_NEAR(twice[i].Center().z, 2 * once[i].Center().z, 1e-3f);
            if (preset.SizeGrowsAlike) EXPECT_NEAR(twice[i].Width(), 2 * once[i].Width(), 1e-3f);
        }
    }
}

/// What a look comes to at one moment: how far its particles have spread and risen, how big and bright they are.
struct Look {
    float Spread, Height, Width, Length, Red, Green, Blue, Alpha;
};

Look Summarize(std::span<const Quad> quads) {
    Look look{};
    for (const Quad& quad : quads) {
        look.Spread += glm::length(Vec2(quad.Center().x, quad.Center().z));
        look.Height += quad.Center().y;
        look.Width += quad.Width();
        look.Length += glm::distance(quad.Corners[1], quad.Corners[2]);
        look.Red += quad.Rgba.r;
        look.Green += quad.Rgba.g;
        look.Blue += quad.Rgba.b;
        look.Alpha += quad.Rgba.a;
    }
    // With no quads the sums are divided by 1, which gives zeros instead of NaN.
    const auto count = static_cast<float>(std::max<size_t>(quads.size(), 1));
    for (float* value :
         {&look.Spread, &look.Height, &look.Width, &look.Length, &look.Red, &look.Green, &look.Blue, &look.Alpha})
        *value /= count;
    return look;
}

TEST_F(EffectsTest, ReadyEffectsKeepTheirLooks) {
    // One row of expected numbers. Three rows in succession belong to one emitter, at 0.05, 0.2
    // and 0.45 s: first the ten presets, then the six parts of an explosion, which makes 48.
    struct Case {
        std::string_view Name;
        // Counted from the start of the effect, with the emitter's delay included.
        float Age;
        Look Seen;
    };
    // Six particles of each, at size 1.5, seconds after the effect began; lengths in units, colours from 0 to 255.
    const Case looks[] = {
        {"Flash", 0.05f, {0, 0.7313f, 1.463f, 1.463f, 255.0f, 234.0f, 116.0f, 166.0f}},
        {"Flash", 0.2f, {0, 0.375f, 0.75f, 0.75f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"Flash", 0.45f, {0, 0.375f, 0.75f, 0.75f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"Halo", 0.05f, {0, 0.6f, 1.2f, 1.2f, 221.0f, 111.0f, 44.0f, 88.0f}},
        {"Halo", 0.2f, {0, 0.75f, 1.5f, 1.5f, 102.0f, 51.0f, 20.0f, 41.0f}},
        {"Halo", 0.45f, {0, 0.75f, 1.5f, 1.5f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"Sparks", 0.05f, {0.2157f, 0.2168f, 0.2082f, 0.4469f, 255.0f, 221.0f, 167.0f, 191.0f}},
        {"Sparks", 0.2f, {0.4843f, 0.3046f, 0.185f, 0.3223f, 241.2f, 205.2f, 91.67f, 180.5f}},
        {"Sparks", 0.45f, {0.6726f, 0.2207f, 0.07104f, 0.1178f, 22.5f, 12.67f, 5.0f, 16.83f}},
        {"Twinkles", 0.05f, {0.3363f, 0.2917f, 0.2051f, 0.2051f, 255.0f, 202.5f, 171.0f, 204.0f}},
        {"Twinkles", 0.2f, {0.4291f, 0.4467f, 0.3548f, 0.3548f, 255.0f, 159.7f, 102.2f, 204.0f}},
        {"Twinkles", 0.45f, {0.5004f, 0.5175f, 0.2215f, 0.2215f, 255.0f, 128.0f, 51.0f, 204.0f}},
        {"Smoke", 0.05f, {0.2155f, 0.2768f, 0.3101f, 0.3101f, 230.0f, 116.2f, 48.33f, 230.0f}},
        {"Smoke", 0.2f, {0.2992f, 0.4592f, 0.527f, 0.527f, 230.0f, 120.0f, 54.83f, 230.0f}},
        {"Smoke", 0.45f, {0.3635f, 0.5926f, 0.5388f, 0.5388f, 196.2f, 108.3f, 55.67f, 196.2f}},
        {"Dust", 0.05f, {0.2649f, 0.1996f, 0.3971f, 0.3971f, 181.2f, 90.5f, 36.5f, 181.2f}},
        {"Dust", 0.2f, {0.4172f, 0.2947f, 0.5614f, 0.5614f, 150.3f, 75.33f, 30.0f, 150.3f}},
        {"Dust", 0.45f, {0.5343f, 0.4268f, 0.7449f, 0.7449f, 71.5f, 35.67f, 14.17f, 71.5f}},
        {"Fireball", 0.05f, {0.185f, 0.3112f, 0.4144f, 0.4144f, 255.0f, 241.7f, 156.3f, 230.0f}},
        {"Fireball", 0.2f, {0.2826f, 0.472f, 0.5606f, 0.5606f, 250.8f, 154.7f, 62.83f, 230.0f}},
        {"Fireball", 0.45f, {0.319f, 0.4341f, 0.2592f, 0.2592f, 133.2f, 59.33f, 48.0f, 230.0f}},
        {"Flames", 0.05f, {0.3262f, 0.759f, 0.6585f, 0.8231f, 255.0f, 208.0f, 116.7f, 230.0f}},
        {"Flames", 0.2f, {0.3264f, 1.122f, 0.9438f, 1.18f, 255.0f, 130.3f, 53.17f, 230.0f}},
        {"Flames", 0.45f, {0.3292f, 1.395f, 0.3799f, 0.4749f, 169.8f, 72.5f, 30.17f, 160.2f}},
        {"Shockwave", 0.05f, {0.0f, 0.06f, 0.6857f, 0.6857f, 255.0f, 193.0f, 156.0f, 191.0f}},
        {"Shockwave", 0.2f, {0.0f, 0.06f, 1.318f, 1.318f, 219.0f, 137.0f, 89.0f, 164.0f}},
        {"Shockwave", 0.45f, {0.0f, 0.06f, 1.5f, 1.5f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"Stain", 0.05f, {0, 0.06f, 1.5f, 1.5f, 255.0f, 128.0f, 51.0f, 255.0f}},
        {"Stain", 0.2f, {0, 0.06f, 1.5f, 1.5f, 255.0f, 128.0f, 51.0f, 255.0f}},
        {"Stain", 0.45f, {0, 0.06f, 1.5f, 1.5f, 255.0f, 128.0f, 51.0f, 255.0f}},
        {"Scorch", 0.05f, {0, 0.06f, 1.125f, 1.125f, 15.0f, 10.0f, 10.0f, 128.0f}},
        {"Scorch", 0.2f, {0, 0.06f, 1.125f, 1.125f, 15.0f, 10.0f, 10.0f, 128.0f}},
        {"Scorch", 0.45f, {0, 0.06f, 1.125f, 1.125f, 15.0f, 10.0f, 10.0f, 128.0f}},
        {"Shockwave", 0.05f, {0.0f, 0.06f, 0.7543f, 0.7543f, 255.0f, 244.0f, 177.0f, 191.0f}},
        {"Shockwave", 0.2f, {0.0f, 0.06f, 1.45f, 1.45f, 219.0f, 205.0f, 116.0f, 164.0f}},
        {"Shockwave", 0.45f, {0.0f, 0.06f, 1.65f, 1.65f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"Smoke", 0.05f, {0.09942f, 0.1516f, 0.184f, 0.184f, 57.0f, 50.0f, 55.0f, 230.0f}},
        {"Smoke", 0.2f, {0.1993f, 0.273f, 0.3122f, 0.3122f, 61.5f, 54.83f, 59.0f, 230.0f}},
        {"Smoke", 0.45f, {0.2761f, 0.4449f, 0.455f, 0.455f, 67.5f, 61.5f, 65.5f, 216.8f}},
        {"Fireball", 0.05f, {0.185f, 0.3112f, 0.4144f, 0.4144f, 255.0f, 241.7f, 156.3f, 230.0f}},
        {"Fireball", 0.2f, {0.2826f, 0.472f, 0.5606f, 0.5606f, 250.8f, 154.7f, 62.83f, 230.0f}},
        {"Fireball", 0.45f, {0.319f, 0.4341f, 0.2592f, 0.2592f, 133.2f, 59.33f, 48.0f, 230.0f}},
        {"Sparks", 0.05f, {0.2588f, 0.2493f, 0.2281f, 0.5102f, 255.0f, 221.0f, 167.0f, 191.0f}},
        {"Sparks", 0.2f, {0.5812f, 0.3559f, 0.2026f, 0.3635f, 241.2f, 205.2f, 91.67f, 180.5f}},
        {"Sparks", 0.45f, {0.8071f, 0.2612f, 0.07782f, 0.1325f, 22.5f, 12.67f, 5.0f, 16.83f}},
        {"Flash", 0.05f, {0, 0.7313f, 1.463f, 1.463f, 255.0f, 234.0f, 116.0f, 166.0f}},
        {"Flash", 0.2f, {0, 0.375f, 0.75f, 0.75f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"Flash", 0.45f, {0, 0.375f, 0.75f, 0.75f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    std::vector<std::pair<std::string_view, Emitter>> made;
    for (const Preset& preset : Presets) made.emplace_back(preset.Name, preset.Make(1.5f));
    // Names for the emitters in the order in which Explosion() returns them. A part added, removed
    // or moved there needs the same change here and in the table, because rows are matched by
    // place.
    const char* parts[] = {"Scorch", "Shockwave", "Smoke", "Fireball", "Sparks", "Flash"};
    for (size_t i = 0; const Emitter& part : emitters::Explosion(Orange, 1.5f)) made.emplace_back(parts[i++], part);

    ASSERT_EQ(std::size(looks), made.size() * 3);
    for (size_t i = 0; i < std::size(looks); ++i) {
        const Case& expected = looks[i];
        const auto& [name, emitter] = made[i / 3];
        SCOPED_TRACE(fmt::format("{} at {}s", name, expected.Age));
        ASSERT_EQ(name, expected.Name);
        // Particles() counts from the emitter's own start, so the delay is taken off the age.
        const Look seen = Summarize(Particles(emitter, Born(emitter, 6), expected.Age - emitter.Delay));
        const auto near = [](float actual, float wanted) {
            // The 1 percent serves the colours, 2.55 at 255, and the fixed 0.01 leaves some room
            // where the expected value is 0.
            EXPECT_NEAR(actual, wanted, 0.01f + 0.01f * std::abs(wanted));
        };
        near(seen.Spread, expected.Seen.Spread);
        near(seen.Height, expected.Seen.Height);
        near(seen.Width, expected.Seen.Width);
        near(seen.Length, expected.Seen.Length);
        near(seen.Red, expected.Seen.Red);
        near(seen.Green, expected.Seen.Green);
        near(seen.Blue, expected.Seen.Blue);
        near(seen.Alpha, expected.Seen.Alpha);
    }
}

/// An atlas of pictures of its own, each of one colour.
class EffectAtlasTest : public EngineTest {
protected:
    // Writes the pictures as PNG files, then points the options at the folder and restarts, so
    // that the new world takes its assets from there. A second call adds to the files of the
    // first.
    void UsePictures(const std::vector<std::tuple<std::string, glm::ivec2, glm::u8vec4>>& pictures) {
        std::filesystem::create_directories(_assets.Path() / "sprites/fx");
        for (const auto& [name, size, rgba] : pictures) {
            Bitmap picture(size);
            std::ranges::fill(picture.Pixels, rgba);
            picture.Save(_assets.Path() / "sprites/fx" / (name + ".png"));
        }
        Options.AssetsDir = _assets.Path();
        RestartWorld();
    }

private:
    TemporaryFolder _assets;
};

TEST_F(EffectAtlasTest, PicturesAsWideAsTheAtlasFitWholeBesideEachOtherAndAWiderOneIsNamed) {
    // 1024 is the full width of the atlas, so wide leaves no room beside it, and left and right
    // together fill that width to the last pixel.
    const std::vector<std::tuple<std::string, glm::ivec2, glm::u8vec4>> pictures{
        {"solid", {16, 16}, {255, 255, 255, 255}}, {"wide", {1024, 8}, {255, 0, 0, 255}},
        {"left", {512, 16}, {0, 255, 0, 255}},     {"right", {512, 16}, {0, 0, 255, 255}},
        {"tall", {64, 40}, {255, 255, 0, 255}},
    };
    UsePictures(pictures);
    EffectAtlas atlas;
    const Bitmap& pixels = atlas.Pixels();
    for (const auto& [name, size, rgba] : pictures) {
        const EffectAtlas::Region& region = atlas.Find("fx/" + name);
        // The region's corners point into its first and last pixels, not past them, so the size is
        // the difference plus 1: pixels 0 to 15 make 16.
        const glm::ivec2 from(region.TopLeft * Vec2(pixels.Size)), to(region.BottomRight * Vec2(pixels.Size));
        EXPECT_EQ(to - from + 1, size) << name;
        // Looks at the border pixels as well, where a neighbour placed too close would show.
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                ASSERT_EQ(pixels.At(x, y), rgba) << name << " at " << x << ", " << y;
            }
        }
    }

    UsePictures({{"wider", {1025, 8}, {255, 255, 255, 255}}});
    EXPECT_THAT([] { EffectAtlas{}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fx/wider is wider than 1024")));
}

TEST_F(EffectAtlasTest, AnUnknownPictureIsReportedOnceAndDrawnPlain) {
    EffectAtlas atlas;
    const EffectAtlas::Region& solid = atlas.Find("fx/solid");
    // The second look-up must give the same region without reporting again, hence the one error at
    // the end.
    for (int time = 0; time < 2; ++time) {
        const EffectAtlas::Region& unknown = atlas.Find("fx/nothing");
        EXPECT_EQ(unknown.TopLeft, solid.TopLeft);
        EXPECT_EQ(unknown.BottomRight, solid.BottomRight);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("fx/nothing")));
}

}  // namespace
}  // namespace engine
