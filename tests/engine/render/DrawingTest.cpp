/*
 * Draws small scenes into an offscreen window and checks the colours that come out. The fixture's
 * camera looks straight down, so a ground point maps to a fixed pixel: Draw() runs a frame,
 * renders the world and reads the saved shot back, and Seen() and Hue() then look up that shot.
 * Scenes are built from coloured squares through Square() and At(), and many checks repeat at
 * quality 0 and 1, which differ in their shadows and in the smoothing of edges. The visibility
 * tests draw nothing and listen to the notices of renderers instead.
 */
#include "engine/camera/Camera.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/SceneView.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/shadows/BlobShadow.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
// A layer that the drawing fixture's main camera leaves out, so that what lies on it shows only
// through a second camera.
constexpr Layer Hidden{5};

/// A level square that looks up.
MeshPtr Square(float size, const Color& color) {
    const float half = size / 2;
    Mesh mesh;
    // The order of the corners makes the upper side the front. Reversed, the square would vanish
    // from above, since backs are not drawn.
    mesh.AddFace({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}, color);
    return Share(std::move(mesh));
}

SceneObject& At(const Vec3& position, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create("Thing", parent);
    object.SetLocalPosition(position);
    return object;
}

/// Looks straight down on 20 by 20 units around the origin, if the screen is square.
Camera& CameraAbove(Camera::Settings settings) {
    // The size is half the height of the view: 10 units to each side of the centre.
    settings.OrthographicSize = 10;
    SceneObject& object = At({0, 20, 0});
    object.SetRotation(Euler(90, 0, 0));
    return object.Add<Camera>(settings);
}

using VisibilityTest = EngineTest;

TEST_F(VisibilityTest, NoticesAlternateWithoutAnyDrawing) {
    CameraAbove({.Layers = ~LayerMask(Hidden)});
    auto& renderer = At({}).Add<MeshRenderer>({.Mesh = Square(2, Red)});
    SceneObject& object = renderer.Object();
    std::vector<bool> notices;
    renderer.VisibilityChanged().Subscribe(this, [&](bool isVisible) { notices.push_back(isVisible); });
    const auto take = [&] {
        RunFrames(2);
        return std::exchange(notices, {});
    };

    EXPECT_THAT(take(), ElementsAre(true));
    // The square reaches 1 unit from its centre and the view ends at z = 10: at 10.9 its edge is
    // at 9.9, inside, and at 11.1 it is at 10.1, outside. Doubled in size it begins at 9.1 and is
    // seen again.
    object.SetPosition({0, 0, 10.9f});
    EXPECT_THAT(take(), ElementsAre()) << "its edge is still in view";
    object.SetPosition({0, 0, 11.1f});
    EXPECT_THAT(take(), ElementsAre(false));
    object.SetLocalScale(2);
    EXPECT_THAT(take(), ElementsAre(true));
    object.SetActive(false);
    EXPECT_THAT(take(), ElementsAre(false));
    object.SetActive(true);
    EXPECT_THAT(take(), ElementsAre(true));
    object.SetLayer(Hidden);
    EXPECT_THAT(take(), ElementsAre(false));
}

TEST_F(VisibilityTest, ARendererSwitchedOffOrDestroyedByAnotherOnesNoticeHearsNoMore) {
    CameraAbove({});
    // Heard until the world ends at the close of the test.
    std::vector<std::string> notices;
    const auto watched = [&](const char* name) -> MeshRenderer& {
        auto& renderer = At({}).Add<MeshRenderer>({.Mesh = Square(2, Red)});
        renderer.VisibilityChanged().Subscribe(
            this, [&notices, name](bool isVisible) { notices.push_back(fmt::format("{} {}", name, isVisible)); });
        return renderer;
    };
    const std::function<void(MeshRenderer&)> reactions[] = {
        [](MeshRenderer& renderer) { renderer.SetEnabled(false); },
        [](MeshRenderer& renderer) { renderer.Object().Destroy(); },
    };
    for (const auto& react : reactions) {
        MeshRenderer& first = watched("first");
        MeshRenderer& second = watched("second");
        // This comes after the subscription that records, so "first true" is noted before the
        // second renderer is switched off or destroyed. The second may then report neither true
        // nor false.
        first.VisibilityChanged().Subscribe(this, [&](bool isVisible) {
            if (isVisible) react(second);
        });
        RunFrames(2);
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre("first true"));
    }
    // The recorders refer to the local list, so the world ends while the list still exists.
    StopWorld();
}

class DrawingTest : public EngineTest {
protected:
    // Seen() counts on this size: 200 pixels across 20 units make 10 pixels a unit.
    static constexpr int Side = 200;

    DrawingTest() {
        Screen::Get().Resize({Side, Side});
        CameraAbove({.Layers = ~LayerMask(Hidden)});
    }
    // Members are destroyed after this body, so the world ends while its window still exists.
    ~DrawingTest() override { StopWorld(); }

    // The frame comes first, so that the picture shows where things stand after their update. The
    // shot stays as it is until the next call, so a changed scene has to be drawn again before it
    // is looked at.
    void Draw() {
        RunFrames(1);
        World::Current().Draw();
        _window.SaveShot(DataDir() / "shot.png");
        _shot = Bitmap::Load(DataDir() / "shot.png");
    }

    /// The colour that was drawn at a point of the ground.
    glm::ivec3 Seen(float x, float z) const {
        // The picture's rows run from the top, hence 10 - z: the point (5, 5) is pixel (150, 50).
        // x must stay below 10 and z above -10, or the pixel lies outside the shot.
        return _shot.At(static_cast<int>((10 + x) * 10), static_cast<int>((10 - z) * 10));
    }
    /// 'r', 'g' or 'b' where one channel is far above the others, else '-'.
    char Hue(float x, float z) const {
        const glm::ivec3 color = Seen(x, z);
        for (int channel = 0; channel < 3; ++channel) {
            // The lead of 100 leaves room for some shading and blending but keeps out greys: (255,
            // 128, 51) is 'r', while (192, 192, 192) is '-'.
            if (color[channel] > 100 + std::max(color[(channel + 1) % 3], color[(channel + 2) % 3]))
                return "rgb"[channel];
        }
        return '-';
    }

    static Graphics& GetGraphics() { return World::Get<Graphics>(); }

private:
    Window _window{{.Size = glm::ivec2(Side), .IsOffscreen = true}};
    Bitmap _shot;
};

TEST_F(DrawingTest, MeshesShowWhereTheyStandWithTheirTintFlashAndBlendShape) {
    const MeshPtr white = Square(2, Colors::White);
    At({5, 0, 5}).Add<MeshRenderer>({.Mesh = white, .Material = {.Tint = Red}});
    At({-5, 0, 5}).Add<MeshRenderer>({.Mesh = white}).SetFlash(Green);
    // A negative scale reverses the winding of the triangles, which must not turn the front into a
    // back; the half turn of the next square does show its back.
    At({5, 0, -5}).Add<MeshRenderer>({.Mesh = Square(2, Blue)}).Object().SetLocalScale({-1, 1, 1});
    At({-5, 0, -5}).Add<MeshRenderer>({.Mesh = Square(2, Blue)}).Object().SetRotation(Euler(180, 0, 0));
    Mesh sliding = Square(2, Green)->Data();
    // At a weight of 50 half the offset of 8 applies, so the square stands at x = 4 and has left
    // the centre.
    for (Vertex& vertex : sliding.Vertices) vertex.BlendOffset = {8, 0, 0};
    At({}).Add<MeshRenderer>({.Mesh = Share(sliding)}).SetBlendShapeWeight(50);

    for (const int quality : {0, 1}) {
        GetGraphics().SetQuality(quality);
        Draw();
        EXPECT_EQ(Hue(5, 5), 'r');
        EXPECT_EQ(Hue(-5, 5), 'g');
        EXPECT_EQ(Hue(5, -5), 'b') << "a mirrored mesh keeps its front";
        EXPECT_EQ(Hue(-5, -5), '-') << "backs are not drawn";
        EXPECT_EQ(Hue(0, 0), '-');
        EXPECT_EQ(Hue(4, 0), 'g');
    }
}

TEST_F(DrawingTest, AMeshSquashedFlatKeepsItsTopUpAndOnlyAMirroredOneTurnsOver) {
    // A slab whose top is red and whose bottom is blue, lit from above.
    Mesh slab;
    slab.AddFace({{-1, 0.5f, -1}, {-1, 0.5f, 1}, {1, 0.5f, 1}, {1, 0.5f, -1}}, Red);
    slab.AddFace({{-1, -0.5f, -1}, {1, -0.5f, -1}, {1, -0.5f, 1}, {-1, -0.5f, 1}}, Blue);
    // Height 0 puts both faces in one plane through a matrix that has no inverse, and the red top
    // must still win; height -1 really turns the slab over, so blue comes up.
    const std::pair<float, glm::ivec3> cases[] = {{1, {255, 0, 0}}, {0, {255, 0, 0}}, {-1, {0, 0, 255}}};
    for (float x = -6; const auto& [height, expected] : cases) {
        Mesh placed;
        placed.Append(slab, glm::scale(Mat4(1), {1, height, 1}));
        At({x += 3, 0, 0}).Add<MeshRenderer>({.Mesh = Share(std::move(placed))});
    }
    Draw();
    for (float x = -6; const auto& [height, expected] : cases) {
        const glm::ivec3 seen = Seen(x += 3, 0);
        EXPECT_EQ(seen, expected) << fmt::format(
            "height {}: saw ({}, {}, {}); the face that looks up shows, lit as looking up", height, seen.r, seen.g,
            seen.b);
    }
}

TEST_F(DrawingTest, AnUnlitMeshKeepsItsOwnColourInTheDusk) {
    // Sun and sky add up to 0.3 of full light, which should leave lit red well under half of 255.
    At({}).Add<SceneLighting>({.SunColor = {0.1f, 0.1f, 0.1f}, .SkyColor = {0.2f, 0.2f, 0.2f}});
    At({-5, 0, 0}).Add<MeshRenderer>({.Mesh = Square(4, Red), .Material = {.IsLit = false}});
    At({5, 0, 0}).Add<MeshRenderer>({.Mesh = Square(4, Red)});
    for (const int quality : {0, 1}) {
        GetGraphics().SetQuality(quality);
        Draw();
        EXPECT_EQ(Seen(-5, 0), glm::ivec3(255, 0, 0)) << quality;
        EXPECT_LT(Seen(5, 0).r, 128) << quality;
    }
}

TEST_F(DrawingTest, AMeshAppendedTurnedTurnsItsBlendShapeToo) {
    Mesh sliding = Square(2, Green)->Data();
    for (Vertex& vertex : sliding.Vertices) vertex.BlendOffset = {6, 0, 0};
    Mesh turned;
    // A quarter turn about y takes x to -z, so the offset (6, 0, 0) must become (0, 0, -6) along
    // with the positions.
    turned.Append(sliding, glm::rotate(Mat4(1), glm::radians(90.f), Vec3(0, 1, 0)));
    At({}).Add<MeshRenderer>({.Mesh = Share(std::move(turned))}).SetBlendShapeWeight(100);
    Draw();
    EXPECT_EQ(Hue(0, -6), 'g');
    EXPECT_EQ(Hue(6, 0), '-');
}

TEST_F(DrawingTest, MaterialsBlendTakePicturesAndFadeIntoTheFog) {
    // The ground is 20 units from the camera, nearer than the fog's start at 25; the two squares
    // at y = -15 are 35 below it, beyond the fog's end, where a fogged mesh is wholly green.
    At({}).Add<SceneLighting>({.Fog = Lighting::Haze{.Tint = Green, .Start = 25, .End = 30}});
    At({}).Add<MeshRenderer>({.Mesh = Square(16, Blue), .Material = {.IsLit = false}});
    At({9, -15, 9}).Add<MeshRenderer>({.Mesh = Square(2, Red)});
    At({-9, -15, 9}).Add<MeshRenderer>({.Mesh = Square(2, Red), .Material = {.Blend = Blending::Additive}});
    const auto over = [](float x, MeshPtr mesh, Material material) {
        material.IsLit = false;
        At({x, 1, 0}).Add<MeshRenderer>({.Mesh = std::move(mesh), .Material = std::move(material)});
    };
    // Red at 0.4 over blue gives 0.4 * 255 = 102 and 0.6 * 255 = 153; the additive square keeps
    // the blue and adds its red.
    over(-6, Square(2, Red.WithAlpha(0.4f)), {.Blend = Blending::Alpha});
    over(-3, Square(2, Red), {.Blend = Blending::Additive});
    Mesh mapped = Square(4, Red)->Data();
    // Spreads one copy of the picture over the 4 units. The point (5.8, 1.8) is near a corner of
    // that copy, 0.95 of the way along both axes, where the dot is see-through.
    for (Vertex& vertex : mapped.Vertices) vertex.Uv = Vec2(vertex.Position.x, vertex.Position.z) / 4.f + 0.5f;
    over(4, Share(mapped), {.Texture = "fx/dot", .Blend = Blending::Alpha});

    Draw();
    EXPECT_EQ(Seen(-6, 0), glm::ivec3(102, 0, 153));
    EXPECT_EQ(Seen(-3, 0), glm::ivec3(255, 0, 255));
    EXPECT_EQ(Hue(4, 0), 'r');
    EXPECT_EQ(Hue(5.8f, 1.8f), 'b');
    EXPECT_EQ(Hue(9, 9), 'g');
    EXPECT_EQ(Hue(-9, 9), 'r') << "a glow takes no fog";
}

TEST_F(DrawingTest, APictureRepeatsAcrossAMeshThatMapsItMoreThanOnce) {
    At({}).Add<MeshRenderer>({.Mesh = Square(20, Blue), .Material = {.IsLit = false}});
    Mesh mapped = Square(8, Red)->Data();
    // The coordinates run from -1 to 1, so two copies fit each way, with their centres 2 units
    // from the middle and their corners meeting at it.
    for (Vertex& vertex : mapped.Vertices) vertex.Uv = Vec2(vertex.Position.x, vertex.Position.z) / 4.f;
    At({0, 1, 0}).Add<MeshRenderer>(
        {.Mesh = Share(mapped), .Material = {.Texture = "fx/dot", .Blend = Blending::Alpha, .IsLit = false}});

    Draw();
    for (const Vec2& dot : {Vec2(2, 2), Vec2(-2, 2), Vec2(2, -2), Vec2(-2, -2)})
        EXPECT_EQ(Hue(dot.x, dot.y), 'r') << dot.x << ", " << dot.y;
    EXPECT_EQ(Hue(0, 0), 'b') << "where four copies meet";
}

TEST_F(DrawingTest, ShadowsAreBlobsAtLowQualityAndCastAtHigh) {
    At({}).Add<MeshRenderer>({.Mesh = Square(20, Color::Hex(0xc0c0c0)), .Material = {.CastsShadow = false}});
    At({-5, 0, -5}).Add<BlobShadow>({.Size = {2, 2}});
    SceneObject& caster = At({0, 6, 0});
    caster.Add<MeshRenderer>({.Mesh = Square(2, Red)});
    const Vec3 sun = Lighting().SunDirection;
    // Follows the sun's ray until it has fallen the 6 units from the caster to the ground.
    const Vec3 shadow = sun * (6 / -sun.y);

    // Going back and forth shows that a switch of quality leaves nothing of the other kind of
    // shadow behind.
    for (const int quality : {0, 1, 0, 1}) {
        GetGraphics().SetQuality(quality);
        Draw();
        EXPECT_NEAR(Seen(5, -5).r, 0xc0, 10) << "sunlit ground keeps its own colour";
        EXPECT_EQ(Seen(-5, -5).r < 150, quality == 0);
        EXPECT_EQ(Seen(shadow.x, shadow.z).r < 150, quality == 1);
    }
    caster.SetPosition({0, 6, 30});
    Draw();
    EXPECT_NEAR(Seen(shadow.x, shadow.z).r, 0xc0, 10) << "a shadow goes with what casts it";
}

TEST_F(DrawingTest, CastShadowsReachUpAViewThatLooksOutOverTheGroundUnderAnySun) {
    // Eight units up and looking down a little, so that the top of the picture is far off.
    Camera& camera = *Camera::Main();
    // Without an orthographic size the view is in perspective, so Seen() does not apply and the
    // shadow's pixel comes from WorldToScreen().
    camera.SetOrthographicSize(std::nullopt);
    camera.Object().SetPosition({0, 8, -20});
    camera.Object().SetRotation(Euler(35, 0, 0));
    At({0, 0, 20}).Add<MeshRenderer>({.Mesh = Square(120, Color::Hex(0xc0c0c0)), .Material = {.CastsShadow = false}});
    GetGraphics().SetQuality(1);
    // A sun straight down is a case of its own, since it has no sideways direction by which to
    // orient a shadow.
    for (const Vec3& sun : {Lighting().SunDirection, Vec3(0, -1, 0)}) {
        SceneObject& lighting = At({});
        lighting.Add<SceneLighting>({.SunDirection = sun});
        for (const float ahead : {12.f, 20.f}) {
            SceneObject& caster = At({0, 2, ahead - 20});
            caster.Add<MeshRenderer>({.Mesh = Square(2, Red)});
            Draw();
            const Vec3 shadow = camera.WorldToScreen(caster.Position() + sun * (2 / -sun.y));
            const Bitmap shot = Bitmap::Load(DataDir() / "shot.png");
            // WorldToScreen() counts y from the bottom and the bitmap from the top, hence Side - 1
            // - y.
            EXPECT_LT(static_cast<int>(shot.At(static_cast<int>(shadow.x), Side - 1 - static_cast<int>(shadow.y)).r),
                      150)
                << "a shadow " << ahead << " units ahead, the sun " << sun.x << ", " << sun.y << ", " << sun.z;
            caster.Destroy();
        }
        lighting.Destroy();
    }
}

TEST_F(DrawingTest, ASlopeThatCastsShadowsIsNotShadedByItself) {
    GetGraphics().SetQuality(1);
    for (const float tilt : {-45.f, -30.f, 0.f, 30.f}) {
        SceneObject& slope = At({0, 2, 0});
        slope.SetRotation(Euler(0, 0, tilt));
        slope.Add<MeshRenderer>({.Mesh = Square(12, Color::Hex(0xc0c0c0))});
        Draw();
        int darkest = 255, brightest = 0;
        // Samples fall near pixel centres and stay on the slope: tilted by 45 degrees, its half
        // width of 6 still covers 6 * 0.71 = 4.2 units.
        for (float x = -2.95f; x < 3; x += 0.1f) {
            for (float z = -3.95f; z < 4; z += 0.1f) {
                darkest = std::min(darkest, Seen(x, z).r);
                brightest = std::max(brightest, Seen(x, z).r);
            }
        }
        EXPECT_LE(brightest - darkest, 2) << "tilted by " << tilt;
        slope.Destroy();
    }
}

TEST_F(DrawingTest, ShadowEdgesStayPutAsTheCameraMoves) {
    GetGraphics().SetQuality(1);
    At({}).Add<MeshRenderer>({.Mesh = Square(40, Color::Hex(0xc0c0c0)), .Material = {.CastsShadow = false}});
    SceneObject& caster = At({0, 6, 0});
    caster.Add<MeshRenderer>({.Mesh = Square(2, Red)});
    // Turned, so that the edges of its shadow cross the pixel grid at a slant, where a crawl of
    // the edges shows.
    caster.SetRotation(Euler(0, 20, 0));
    SceneObject& eye = Camera::Main()->Object();
    // The ground as the camera sees it, by whole pixels from where the camera stands.
    const auto shade = [&] {
        Draw();
        std::vector<int> reds;
        for (float x = -7.95f; x < 8; x += 0.1f) {
            // The shifts are whole pixels, 1, 3 and 7, and subtracting the camera's place looks at
            // the same ground each time. Differences then come from the shadow and not from the
            // sampling.
            for (float z = -7.95f; z < 8; z += 0.1f) reds.push_back(Seen(x - eye.Position().x, z).r);
        }
        return reds;
    };
    const std::vector<int> before = shade();
    for (const float shift : {0.1f, 0.3f, 0.7f}) {
        eye.SetPosition({shift, 20, 0});
        const std::vector<int> after = shade();
        int changed = 0;
        for (size_t i = 0; i < before.size(); ++i) changed += std::abs(before[i] - after[i]) > 2;
        EXPECT_LE(changed, 4) << "moved by " << shift;
    }
}

TEST_F(DrawingTest, HighQualitySmoothsTheEdgesOfATurnedSquare) {
    At({})
        .Add<MeshRenderer>({.Mesh = Square(10, Red), .Material = {.IsLit = false}})
        .Object()
        .SetRotation(Euler(0, 30, 0));
    for (const int quality : {0, 1}) {
        GetGraphics().SetQuality(quality);
        Draw();
        const glm::ivec3 inside = Seen(0, 0), outside = Seen(-9, -9);
        // Pixels that are neither the square nor what is around it: those that its edges cut.
        int between = 0;
        for (float x = -9.95f; x < 10; x += 0.1f) {
            for (float z = -9.95f; z < 10; z += 0.1f) {
                const glm::ivec3 seen = Seen(x, z);
                // Counts a pixel that differs by more than 8 in some channel from the square and
                // also from its surroundings. The outline of the square is about 400 pixels long,
                // so 100 asks for a part of it.
                between += glm::any(glm::greaterThan(glm::abs(seen - inside), glm::ivec3(8))) &&
                           glm::any(glm::greaterThan(glm::abs(seen - outside), glm::ivec3(8)));
            }
        }
        if (quality == 0) {
            EXPECT_EQ(between, 0);
        } else {
            EXPECT_GT(between, 100);
        }
    }
}

TEST_F(DrawingTest, AShotTellsOfACallThatGlRefused) {
    // Creating it makes a call that OpenGL refuses, and the error is expected to come to light
    // when the shot is taken.
    const gl::Texture withoutSize(glm::ivec2(0));
    Draw();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("OpenGL refused")));
}

TEST_F(DrawingTest, CopiesShareACallAndWhatIsOutOfViewIsLeftOut) {
    GetGraphics().SetQuality(0);
    const MeshPtr mesh = Square(0.5f, Colors::White);
    // A hundred copies stand at x = -49.5 to 49.5, and the twenty from -9.5 to 9.5 are in view,
    // two triangles each. Their tints differ and they still share one call, so a tint must not
    // split a batch.
    for (float x = -49.5f; x < 50; ++x)
        At({x, 0, 0}).Add<MeshRenderer>({.Mesh = mesh, .Material = {.Tint = x < 0 ? Red : Blue}});
    Draw();
    EXPECT_EQ(GetGraphics().Counters().DrawCalls, 1u);
    EXPECT_EQ(GetGraphics().Counters().Triangles, 20u * 2);
}

TEST_F(DrawingTest, EffectsShowAtTheirPlaceAndScaleInTwoCalls) {
    // Scaled by 3 the decal reaches 3 units, but its rim stays 0.5 wide: (-7.75, 5) is 2.75 from
    // the centre, on the rim, and the middle stays open.
    At({-5, 0, 5}).Add<GroundDecal>({.Rim = Red, .RimWidth = 0.5f}).Object().SetLocalScale(3);
    At({0, 0, -5})
        .Add<LineRenderer>({.Points = {{0, 1, 0}, {8, 1, 0}}, .IsLocal = true, .StartWidth = 1, .Tint = Green});
    auto& puff = At({}).Add<ParticleSystem>({.Emitters = {{.Picture = "fx/dot", .Burst = 1, .ColorOverLife = {Blue}}}});
    puff.Object().SetPosition({5, 0, 5});
    // A picture of size 1 becomes 4 units wide, so 1.5 from its centre is covered and 2.5 is not.
    puff.Object().SetLocalScale(4);
    Draw();
    EXPECT_EQ(Hue(-7.75f, 5), 'r');
    EXPECT_EQ(Hue(-5, 5), '-');
    EXPECT_EQ(Hue(6, -5), 'g');
    EXPECT_EQ(Hue(6.5f, 5), 'b');
    EXPECT_EQ(Hue(7.5f, 5), '-');
    EXPECT_EQ(GetGraphics().Counters().DrawCalls, 2u);
    const size_t triangles = GetGraphics().Counters().Triangles;
    Draw();
    EXPECT_EQ(GetGraphics().Counters().Triangles, triangles) << "each frame draws only its own";
}

TEST_F(DrawingTest, ATrailBreaksWhereItStoppedAndGoesOnFromWhereItStartsAgain) {
    auto& trail =
        At({-8, 0, 0})
            .Add<TrailRenderer>(
                {.Time = 100, .Width = 2, .WidthOverLife = {1}, .ColorOverLife = {Red}, .Style = {.IsFlat = true}});
    const auto driveTo = [&](float x) {
        // Steps of 0.25 leave a mark from -8 to -3, none up to 3 and another up to 8. The trail
        // lives for 100 seconds, so no point of it runs out within the test.
        while (trail.Object().Position().x < x) {
            trail.Object().SetPosition(trail.Object().Position() + Vec3(0.25f, 0, 0));
            RunFrames(1);
        }
    };
    driveTo(-3);
    trail.SetEmitting(false);
    driveTo(3);
    for (const int quality : {0, 1}) {
        GetGraphics().SetQuality(quality);
        Draw();
        EXPECT_EQ(Hue(-5, 0), 'r');
        EXPECT_EQ(Hue(0, 0), '-') << "a trail that stopped does not follow its object";
    }
    trail.SetEmitting(true);
    driveTo(8);
    Draw();
    EXPECT_EQ(Hue(-5, 0), 'r');
    EXPECT_EQ(Hue(0, 0), '-') << "the new mark does not join onto the last";
    EXPECT_EQ(Hue(5, 0), 'r');
}

TEST_F(DrawingTest, CopiesOfAMeshShowTheirFrontsMirroredOrNotAndBlendFarthestFirst) {
    const MeshPtr square = Square(4, Colors::White);
    At({-5, 0, 5}).Add<MeshRenderer>({.Mesh = square, .Material = {.Tint = Red}});
    At({5, 0, 5}).Add<MeshRenderer>({.Mesh = square, .Material = {.Tint = Red}}).Object().SetLocalScale({-1, 1, 1});
    const Material glass{.Blend = Blending::Alpha, .IsLit = false};
    const auto pane = [&](const Vec3& position, const Color& tint) {
        Material material = glass;
        material.Tint = tint;
        At(position).Add<MeshRenderer>({.Mesh = square, .Material = material});
    };
    // The nearer pane is added first. Drawn in that order, the farther red would end on top;
    // sorted by distance, blue weighs 0.5 and red 0.25.
    pane({0, 2, -5}, Blue.WithAlpha(0.5f));
    pane({0, 1, -5}, Red.WithAlpha(0.5f));

    Draw();
    EXPECT_EQ(Hue(-5, 5), 'r');
    EXPECT_EQ(Hue(5, 5), 'r') << "a mirrored copy keeps its front";
    const glm::ivec3 overlap = Seen(0, -5);
    EXPECT_GT(overlap.b, overlap.r + 40) << "the nearer pane is laid over the farther";
}

TEST_F(DrawingTest, ASceneViewShowsItsCamerasLayerUprightOverTheWorld) {
    At({}).Add<MeshRenderer>({.Mesh = Square(20, Green)});
    At({5, 0, 5}).Add<MeshRenderer>({.Mesh = Square(2, Red)}).Object().SetLayer(Hidden);
    // Shows the hidden layer alone on a clear background, so green comes through where the red
    // square is not. Upside down, the red would be at (5, -5).
    Camera& second =
        CameraAbove({.Layers = Hidden, .IsMain = false, .OwnLighting = Lighting{.Background = Colors::Clear}});
    SceneObject& screen = At({});
    screen.Add<Canvas>({});
    screen.Add<SceneView>({.Source = second});

    for (const int quality : {0, 1}) {
        GetGraphics().SetQuality(quality);
        Draw();
        EXPECT_EQ(Hue(5, 5), 'r');
        EXPECT_EQ(Hue(5, -5), 'g');
    }
}

TEST_F(DrawingTest, ASceneViewsBackgroundShowsAtItsOwnOpacity) {
    At({}).Add<MeshRenderer>({.Mesh = Square(20, Green), .Material = {.IsLit = false}});
    // Half of this over green comes to (0.2, 0.6, 0.5), or about (51, 153, 128).
    constexpr Color background{0.4f, 0.2f, 1, 0.5f};
    Camera& second =
        CameraAbove({.Layers = Hidden, .IsMain = false, .OwnLighting = Lighting{.Background = background}});
    SceneObject& screen = At({});
    screen.Add<Canvas>({});
    screen.Add<SceneView>({.Source = second});

    // A pane of its colour over the green ground, half see-through.
    const glm::ivec3 expected(glm::round(
        (Vec3(background.R, background.G, background.B) * background.A + Vec3(0, 1, 0) * (1 - background.A)) * 255.f));
    for (const int quality : {0, 1}) {
        GetGraphics().SetQuality(quality);
        Draw();
        const glm::ivec3 seen = Seen(0, 0);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(seen[channel], expected[channel], 4) << "channel " << channel << " at quality " << quality;
    }
    second.SetEnabled(false);
    Draw();
    EXPECT_EQ(Hue(5, 5), 'g') << "a camera switched off shows nothing";
}

}  // namespace
}  // namespace engine
