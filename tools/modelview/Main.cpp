/*
 * Draws models into one contact sheet, saved as a picture. The command line fills the options,
 * from which DrawSheet opens an offscreen window of one cell and a world with a ground. PlanShots
 * turns names and clips into a flat list of shots, and Photograph builds a stage for each, draws
 * it and tears it down. The window, world and ground are shared by all the shots, so nothing of a
 * stage may stay behind.
 */
#include <CLI/CLI.hpp>

#include "engine/camera/Camera.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/models/ModelInstance.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

struct Options {
    std::filesystem::path Output;
    std::vector<std::string> Models;
    std::filesystem::path Assets = DefaultAssetsDir();
    std::vector<std::string> Clips;
    std::string Ground = "#d9b97c";
    int Frames = 6;
    int CellSize = 320;
    int Columns = 6;
    // Turns only the view from the game's angle; the showcase views keep their own yaw.
    float Yaw = 200;
};

/// One cell of the sheet.
struct Shot {
    // Neither this nor the clip is owned by the shot.
    const Model* Subject;
    float Pitch;
    float Yaw;
    // Null for a still, which is drawn without a pose being set.
    const Clip* Playing = nullptr;
    float Time = 0;
};

constexpr float GamePitch = 55;
constexpr float ShowcasePitch = 20;
constexpr float ShowcaseYaw = 140;
// Photograph uses it both for the camera and for the distance, which must agree for the model to
// fit the cell.
constexpr float FieldOfView = 24;

/// A name that ends in a slash stands for its whole folder.
std::vector<const Model*> FindModels(const std::vector<std::string>& names) {
    // Follows the order of the names, and a model that is named twice is drawn twice.
    std::vector<const Model*> models;
    for (const std::string& name : names) {
        if (!name.ends_with('/')) {
            models.push_back(&GetModel(name));
            continue;
        }
        for (const std::string& listed : ListAssets("models", ".json")) {
            if (listed.starts_with(name)) models.push_back(&GetModel(listed));
        }
    }
    return models;
}

std::vector<Shot> PlanShots(const Options& options) {
    std::vector<Shot> shots;
    for (const Model* model : FindModels(options.Models)) {
        const Vec3 size = model->Merged->LocalBounds().Size();
        fmt::print("{}: {} triangles, {:.1f} x {:.1f} x {:.1f}\n", model->Name, model->Merged->Data().TriangleCount(),
                   size.x, size.y, size.z);
        if (options.Clips.empty()) {
            shots.push_back({model, ShowcasePitch, ShowcaseYaw});
            shots.push_back({model, GamePitch, options.Yaw});
        }
        for (const std::string& name : options.Clips) {
            const Clip* clip = model->FindClip(name);
            // A model without the clip gets null here and adds no pictures for it.
            for (int frame = 0; clip && frame < options.Frames; ++frame) {
                // A loop ends where it starts, so its end is left out; other clips skip the start
                // to show their last pose. With 6 frames of a 1.2 second clip, a loop is sampled
                // from 0 to 1.0 and the others from 0.2 to 1.2.
                const float share = (frame + (clip->IsLooping ? 0.f : 1.f)) / options.Frames;
                shots.push_back({model, ShowcasePitch, ShowcaseYaw, clip, clip->Length * share});
            }
        }
    }
    // DrawSheet divides by a column count that would be zero for an empty list.
    if (shots.empty()) throw std::runtime_error("Nothing matches those models and clips");
    return shots;
}

void AddGround(const Color& color) {
    constexpr float Half = 300;
    Mesh mesh;
    mesh.AddFace({{-Half, 0, -Half}, {-Half, 0, Half}, {Half, 0, Half}, {Half, 0, -Half}}, color);
    SceneObject& ground = SceneObject::Create("Ground");
    // Slightly below zero, so that flat parts of a model at height zero do not flicker against it.
    ground.SetPosition({0, -0.02f, 0});
    ground.Add<MeshRenderer>({.Mesh = Share(std::move(mesh)), .Material = {.CastsShadow = false}});
}

Bitmap Photograph(const Shot& shot, const Window& window) {
    // The model and the camera both hang below the stage, so destroying it removes the two
    // together.
    SceneObject& stage = SceneObject::Create("Stage");
    SceneObject& turntable = stage.AddChild("Turntable");
    ModelInstance& instance = AttachModel(turntable, *shot.Subject);
    turntable.SetRotation(Euler(0, shot.Yaw, 0));

    Bounds bounds = shot.Subject->Merged->LocalBounds();
    if (shot.Playing) {
        std::vector<NodePose> pose(shot.Subject->Nodes.size());
        shot.Playing->Sample(shot.Time, pose);
        instance.SetPose(pose);
        // The bounds are those of the unposed model, so a clip gets headroom for raised parts: a
        // top at 2 counts as 3.
        bounds.Max.y *= 1.5f;
    }

    const float radius = glm::length(bounds.Extents());
    // Half the field of view is 12 degrees, whose tangent is about 0.213, so a radius of 2 puts
    // the camera about 9.4 away.
    const float distance = radius / std::tan(glm::radians(FieldOfView / 2));
    SceneObject& eye = stage.AddChild("Camera");
    eye.SetRotation(Euler(shot.Pitch, 0, 0));
    // Needs the rotation set above, since Forward follows from it. Backing off from the turned
    // centre keeps even a lopsided model in the middle.
    eye.SetPosition(turntable.TransformPoint(bounds.Center()) - eye.Forward() * distance);
    // Scaling the planes with the distance suits small and huge models alike.
    eye.Add<Camera>({.FieldOfView = FieldOfView, .Near = distance / 4, .Far = distance * 4});

    World::Current().Tick(0);
    World::Current().Draw();
    // The picture is already drawn, so the stage can go before the capture; left standing, it
    // would appear in the next shot.
    stage.Destroy();
    return window.Capture();
}

void DrawSheet(const Options& options) {
    const glm::ivec2 cell(options.CellSize);
    // Declared before the world, so it is destroyed after it.
    const Window window({.Title = "modelview", .Size = cell, .IsOffscreen = true});
    const World world({.AssetsDir = options.Assets});
    Screen::Get().Resize(cell);
    World::Get<Graphics>().SetQuality(1);
    // The quotes make a JSON string of the bare colour from the command line.
    AddGround(Json::Parse('"' + options.Ground + '"', "--ground").As<Color>());

    const std::vector<Shot> shots = PlanShots(options);
    const int count = static_cast<int>(shots.size());
    const int columns = std::min(options.Columns, count);
    // The rows are rounded up: 14 shots in 6 columns need (14 + 5) / 6 = 3 rows. Shot 7 then lands
    // in column 1 of row 1.
    Bitmap sheet(cell * glm::ivec2(columns, (count + columns - 1) / columns));
    for (int i = 0; i < count; ++i)
        sheet.Paste(Photograph(shots[i], window), cell * glm::ivec2(i % columns, i / columns));
    sheet.Save(options.Output);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws models into a contact sheet, each from the front corner and from the game's angle.");
    // Has to come before the options are added, as they take over the defaults at that moment.
    app.option_defaults()->always_capture_default();
    app.add_option("output", options.Output, "The PNG file to write")->required();
    app.add_option("models", options.Models, "Models, such as bosses/frank, or folders, such as cars/")->required();
    app.add_option("--assets", options.Assets, "The assets folder");
    app.add_option("--clip", options.Clips, "Shows these clips instead of the two views");
    // The lower bound also matters to PlanShots, which divides by the number of frames.
    app.add_option("--frames", options.Frames, "Pictures for each clip")->check(CLI::Range(1, 64));
    app.add_option("--cell", options.CellSize, "The side of one picture, in pixels")->check(CLI::Range(16, 2048));
    app.add_option("--columns", options.Columns, "Pictures in a row")->check(CLI::Range(1, 64));
    app.add_option("--yaw", options.Yaw, "Where the model heads in the game's view; 0 is away from the camera");
    app.add_option("--ground", options.Ground, "The colour of the ground");
    CLI11_PARSE(app, argc, argv);

    try {
        DrawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "modelview: {}\n", error.what());
        return 1;
    }
}
