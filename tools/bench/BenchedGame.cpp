/*
 * Starts the whole game on a temporary data folder and times its drawn frames. The constructor
 * opens the optional window before it starts the game, and drawing needs that window: without
 * Drawing::On, `_window.value()` throws. RunDrawnFrames then alternates the caller's step with
 * Draw.
 */
#include "bench/BenchedGame.h"

#include <GLES3/gl3.h>

#include "app/Game.h"
#include "engine/core/Time.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "gameplay/player/ControlledCar.h"
#include "playtest/LookAtRun.h"

namespace bench {

namespace {

constexpr glm::ivec2 ScreenSize{720, 1280};
/// The shaders are compiled and the pictures loaded by then.
constexpr int WarmUpFrames = 30;

}  // namespace

BenchedGame::BenchedGame(Drawing drawing)
    : _world(
          {.AssetsDir = DefaultAssetsDir(), .DataDir = _dataDir.Path(), .SimulatedStartTicks = Time::UnixEpochTicks}) {
    if (drawing == Drawing::On) _window.emplace(Window::Settings{.Size = ScreenSize, .IsOffscreen = true});
    Screen::Get().Resize(ScreenSize);
    World::Get<FileWriter>();
    StartGame();
}

Json BenchedGame::Do(const std::string& line) {
    Json reply = _driver.Execute(line);
    if (!reply.Get<bool>("ok")) throw std::runtime_error(line + ": " + reply.Get<std::string>("error"));
    return reply;
}

void BenchedGame::MakeCarImmortal() {
    Health& health = playtest::FindCar()->Health();
    // Bound to the car found at this moment, so a race must be running first, and a later car
    // needs another call. A blow of 30 is answered with Append(30).
    health.Damaged.Subscribe(this, [&health](float damage) { health.Append(damage); });
}

void BenchedGame::Draw() {
    World::Get<Graphics>().SetQuality(0);
    _world.Draw();
    _window.value().Present();
    // Blocks until the GPU is done, so that its work counts in the frame being timed.
    glFinish();
}

void RunDrawnFrames(benchmark::State& state, BenchedGame& game, const std::function<void()>& step) {
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        step();
        game.Draw();
    }
    DrawCounters most;
    for (auto _ : state) {
        step();
        game.Draw();
        const DrawCounters& drawn = World::Get<Graphics>().Counters();
        // The two maxima are independent: frames of 100 calls with 5000 triangles and 80 calls
        // with 9000 report 100 and 9000.
        most = {std::max(most.DrawCalls, drawn.DrawCalls), std::max(most.Triangles, drawn.Triangles)};
    }
    state.counters["draw_calls"] = most.DrawCalls;
    state.counters["triangles"] = most.Triangles;
    // The library multiplies the 1 by the iterations and divides by the time: 120 frames in 2
    // seconds give 60.
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

}  // namespace bench
