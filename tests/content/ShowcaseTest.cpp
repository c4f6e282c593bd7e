/*
 * Builds one crowded scene out of most parts of the engine and runs it as a whole. Build places
 * the car first and the runners after it, each body is steered by its own task once per physics
 * step, and Positions gives their state in the order of creation. One test checks sound, canvas
 * and drawing in a single run. The other replays the scene to show that the state depends on seed
 * and input, and not on whether pictures are drawn.
 */
#include "content/uikit/UiKit.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/Emitters.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace content {
namespace {

/// Every part of the engine in one scene: a steered car among 300 running bodies, with effects, a sound and a canvas.
/// Set SCRAPSTORM_PICTURES to a folder to keep its pictures.
class ShowcaseTest : public EngineTest {
protected:
    // Stops the world while the clip and the window still exist: the members go only after this
    // body, and the car's audio source points at the clip.
    ~ShowcaseTest() override { StopWorld(); }

    void Build() {
        LoadModels();
        AddGroundAndCamera();
        // Has to come before the runners, because each of them chases the first body in the list.
        AddCar();
        for (int i = 0; i < 300; ++i) AddRunner();
        AddScreen();
        Input::Get().Feed().Stick = {0.8f, 0.3f};
    }

    Bitmap Draw(int quality) {
        // The window is made at the first picture and then kept, so a run that never draws opens
        // none.
        if (!_window) _window.emplace(Window::Settings{.Size = Screen::Get().Size(), .IsOffscreen = true});
        World::Get<Graphics>().SetQuality(quality);
        World::Current().Draw();
        const char* kept = std::getenv("SCRAPSTORM_PICTURES");
        // There is one file for each quality, and a later picture of the same quality replaces it.
        const auto file = (kept ? kept : DataDir()) / fmt::format("showcase-{}.png", quality);
        _window->SaveShot(file);
        // Gives back what was read from the file, so saving and loading are part of the test.
        return Bitmap::Load(file);
    }

    std::vector<Vec3> Positions() const {
        std::vector<Vec3> positions;
        for (const auto& body : Bodies) positions.push_back(body->Object().Position());
        return positions;
    }

    /// The car's comes first.
    std::vector<Ref<Rigidbody>> Bodies;

private:
    static void AddGroundAndCamera() {
        Mesh sand;
        sand.AddFace({{-90, 0, -90}, {-90, 0, 90}, {90, 0, 90}, {90, 0, -90}}, Color::Hex(0xe8c27a));
        SceneObject& ground = SceneObject::Create("Ground");
        ground.Add<MeshRenderer>({.Mesh = Share(std::move(sand)), .Material = {.CastsShadow = false}});
        // The box is 2 m thick with its centre 1 m down, so its top lies at y = 0, level with the
        // sand.
        ground.Add<BoxCollider>({.Size = {180, 2, 180}, .Centre = {0, -1, 0}});

        SceneObject& camera = SceneObject::Create("Camera");
        camera.SetPositionAndRotation({0, 32, -22}, Euler(55, 0, 0));
        camera.Add<Camera>({});
    }

    void AddCar() {
        SceneObject& car = SceneObject::Create("Car");
        car.SetPositionAndRotation({-8, 0, -3}, Euler(0, 70, 0));
        AttachModel(car, "cars/wasteland_warrior").WithBlobShadow();
        car.Add<BoxCollider>({.Size = {2, 1, 4}, .Centre = {0, 0.5f, 0}});
        car.AddChild("Trail", {0, 0.1f, -2}).Add<TrailRenderer>({.Time = 2, .ColorOverLife = {Color::Hex(0x40a0ff)}});
        car.AddChild("Smoke", {0, 1, -2})
            .Add<ParticleSystem>({.Emitters = {emitters::Smoke(Colors::White, 1).PerSecond(20)}, .IsLooping = true});

        // The source below keeps a pointer to the clip, so the clip lives in the fixture and not
        // in this method.
        _tone.emplace(MakeTone(DataDir(), 440, 5));
        auto& source = car.Add<AudioSource>();
        source.Options.SpatialBlend = 1;
        source.Options.MinDistance = 30;
        source.SetClip(&*_tone);
        source.Play();

        Rigidbody& body = *Bodies.emplace_back(car.Add<Rigidbody>({.Mass = 100, .FreezeRotation = true}));
        body.Run(Drive(body));
    }

    void AddRunner() {
        const Vec2 way = Normalized(Random::InsideUnitCircle());
        SceneObject& runner = SceneObject::Create("Runner");
        // Puts the runners in a ring 16 to 36 m around the origin. The direction is drawn before
        // the distance, and this order is part of what a seed reproduces.
        runner.SetPosition(Vec3(way.x, 0, way.y) * Random::Range(16.f, 36.f));
        runner.Add<ClipPlayer>({.Model = AttachModel(runner, "soldiers/shambler_desert").WithBlobShadow()});
        runner.Add<CapsuleCollider>({.Centre = {0, 1, 0}});
        Rigidbody& body = *Bodies.emplace_back(runner.Add<Rigidbody>({.FreezeRotation = true}));
        body.Run(Chase(body, Bodies.front()));
    }

    static void AddScreen() {
        RectTransform& screen = MakeScreen(SceneObject::Create("Screen"));
        AddJoystick(screen, Place::BottomBand(500));
        ScrollView& list = AddScrollList(AddPanel(screen, Place::TopLeft({420, 220}, {16, 16})), Place::Fill(16));
        // Each row mixes Latin and Cyrillic letters, so the text has to cope with both.
        for (int row = 1; row <= 20; ++row) {
            AddText(list.Content(), Place::Sized(0, 44), Styles::Body(), fmt::format("Wave {0} - Волна {0}", row));
        }
    }

    static Task Drive(Rigidbody& body) {
        while (true) {
            // Waiting for the physics step, not for a frame, keeps the steering independent of how
            // often the scene is drawn.
            co_await NextPhysicsStep();
            body.SetVelocity(Vec3(Input::Get().GetAxis("Horizontal"), 0, Input::Get().GetAxis("Vertical")) * 8.f);
        }
    }

    // The reference to the car is taken by value, so the task holds its own copy after the call
    // that started it has returned.
    static Task Chase(Rigidbody& body, Ref<Rigidbody> car) {
        while (true) {
            co_await NextPhysicsStep();
            // Height is dropped before normalizing, so a runner neither climbs nor slows down when
            // the car is higher or lower.
            const Vec3 way = Normalized((car->Object().Position() - body.Object().Position()) * Vec3(1, 0, 1));
            // A new speed is drawn at every step for every runner, so one extra random call
            // anywhere would shift all later ones.
            body.SetVelocity(way * Random::Range(3.f, 6.f));
            body.Object().SetRotation(LookRotation(way));
        }
    }

    std::optional<AudioClip> _tone;
    std::optional<Window> _window;
};

TEST_F(ShowcaseTest, EverythingWorksTogetherAtBothQualities) {
    Build();
    // The car starts at x = -8 and drives right at about 0.8 * 8 = 6.4 m/s. After 0.3 s it has
    // gone some 2 m and is still left of the camera, so the left channel must be louder. After the
    // next 1.5 s it has passed x = 0.
    const Samples onTheLeft = Record([this] { RunFor(0.3); });
    EXPECT_GT(AmplitudeOf(onTheLeft, 440, 0), AmplitudeOf(onTheLeft, 440, 1));
    RunFor(1.5);
    EXPECT_GT(Positions().front().x, 0);
    EXPECT_THAT(ShownTexts(), testing::Contains(testing::FieldsAre("Wave 1 - Волна 1", true, true)));

    const Bitmap plain = Draw(0);
    // With more than 300 bodies in the scene, fewer than 50 calls are possible only if many bodies
    // share one.
    EXPECT_LT(World::Get<Graphics>().Counters().DrawCalls, 50u);
    EXPECT_GT(World::Get<Graphics>().Counters().Triangles, 10'000u);
    EXPECT_TRUE(plain.Pixels != Draw(1).Pixels);
}

TEST_F(ShowcaseTest, TheSameSeedAndInputGiveTheSameStateDrawnOrNot) {
    const auto play = [this](uint64_t seed, bool isDrawn) {
        // The seed is set before the restart, so that the new world begins with it.
        Options.Seed = seed;
        // The references belong to the old world. Left in the list, they would also make the new
        // runners chase the old car.
        Bodies.clear();
        RestartWorld();
        Build();
        for (int part = 0; part < 3; ++part) {
            RunFor(0.7);
            // Draws at quality 0, 1 and 0 again, so a change of quality between the parts must not
            // touch the state either.
            if (isDrawn) Draw(part % 2);
        }
        return Positions();
    };
    const std::vector undrawn = play(7, false);
    // The positions are compared exactly, with no tolerance, because small differences would grow
    // as the run goes on.
    EXPECT_TRUE(play(7, true) == undrawn);
    // A different seed must lead elsewhere, or the equality above would prove nothing.
    EXPECT_TRUE(play(8, false) != undrawn);
}

}  // namespace
}  // namespace content
