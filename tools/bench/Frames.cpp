// What the game's steady frames cost: a horde, undrawn and drawn, and the screens.

#include "bench/Horde.h"

namespace bench {
namespace {

/// One simulated second, undrawn.
void RunHorde(benchmark::State& state) {
    BenchedGame game;
    Horde horde(game, static_cast<int>(state.range()));
    for (auto _ : state) {
        for (int frame = 0; frame < FramesPerSecond; ++frame) horde.Step();
    }
    state.counters["weapons"] = horde.WeaponCount;
    // Kills add up over all iterations and the library divides them: 90 kills in 3 iterations show
    // as 30 per simulated second.
    state.counters["kills"] = {static_cast<double>(horde.Kills()), benchmark::Counter::kAvgIterations};
}

void RunDrawnHorde(benchmark::State& state) {
    BenchedGame game(BenchedGame::Drawing::On);
    Horde horde(game, static_cast<int>(state.range()));
    RunDrawnFrames(state, game, [&] { horde.Step(); });
    // A snapshot after the last frame, not an average over the run.
    state.counters["on_screen"] = horde.CountOnScreen();
}

/// The screen that those driver commands lead to from the menu.
void RunDrawnScreen(benchmark::State& state, const std::vector<std::string>& commands) {
    BenchedGame game(BenchedGame::Drawing::On);
    // `Do` throws when a command fails, so the benchmark stops instead of timing the wrong screen.
    for (const char* command : {"skip-tutorial", "wait 2", "tap consent/accept", "wait 5"}) game.Do(command);
    for (const std::string& command : commands) {
        game.Do(command);
        // Lets each screen settle before the next command, as the garage button is tapped from the
        // equipment screen.
        game.Do("wait 2");
    }
    RunDrawnFrames(state, game, [&] { game.Driver().Step(); });
}

BENCHMARK(RunHorde)->Name("Horde")->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
// CPU time covers all threads of the process, while the wall clock decides the iterations and the
// fps, so waiting for the GPU counts.
BENCHMARK(RunDrawnHorde)
    ->Name("DrawnHorde")
    ->Arg(150)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Initialising this constant registers the screens before main runs. The library copies each name
// and command list, so the local array may go away.
[[maybe_unused]] const bool AreScreensRegistered = [] {
    const std::pair<std::string, std::vector<std::string>> screens[] = {
        {"Menu", {}},
        {"Shop", {"tap nav/shop"}},
        {"Equipment", {"tap nav/equipment"}},
        {"Garage", {"tap nav/equipment", "tap equipment/garage"}},
        {"Settings", {"tap main/settings"}},
        {"Pause", {"race Desert", "tap hud/pause"}},
        {"Cards", {"race Desert", "console Append InRaceExperience 50"}}};
    for (const auto& [name, commands] : screens) {
        benchmark::RegisterBenchmark(("DrawnScreen/" + name).c_str(), RunDrawnScreen, commands)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace bench
