#include "engine/camera/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/passes/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Hands in what a renderer would draw, as a drawn frame does.
struct SubmitOf : Renderer {
    static void Into(const Renderer& renderer, DrawList& list) { (renderer.*&SubmitOf::Submit)(list); }
};

struct Quad {
    std::array<Vec3, 4> Corners;
    glm::u8vec4 Rgba;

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
        _list.Begin(_camera->ViewFor(1), Lighting{}, false);
        for (const Renderer* renderer : World::Get<Graphics>().Renderers()) SubmitOf::Into(*renderer, _list);
        const std::vector<EffectVertex>& vertices =
            (onGround ? _list.OnGround(GroundOrder::Marks) : _list.InAir({})).Vertices();
        std::vector<Quad> quads;
        for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
            quads.push_back(
                {{vertices[i].Position, vertices[i + 1].Position, vertices[i + 2].Position, vertices[i + 3].Position},
                 vertices[i].Rgba});
        }
        return quads;
    }

    static SceneObject& At(const Vec3& position) {
        SceneObject& object = SceneObject::Create("Effect");
        object.SetPosition(position);
        return object;
    }

private:
    Camera* _camera;
    DrawList _list;
};

TEST_F(EffectsTest, ALineTapersFlickersWithinItsShareAndItsLightningJumps) {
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
            EXPECT_LE(glm::length(Vec2(quad.Center().y, quad.Center().z)), 0.5f + 0.75f);
        }
        kinks.insert((bolt[0].Corners[2].z + bolt[0].Corners[3].z) / 2);
    }
    EXPECT_GE(thinnest, 0.5f - 1e-3f);
    EXPECT_LE(widest, 1.5f + 1e-3f);
    EXPECT_LT(thinnest, 0.8f);
    EXPECT_GT(widest, 1.2f);
    EXPECT_GT(kinks.size(), 8u) << "the bolt jumps many times a second";
}

}  // namespace
}  // namespace engine
