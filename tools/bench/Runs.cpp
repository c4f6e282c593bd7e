// What stays in memory when one process plays run after run.

#include <malloc.h>

#include "bench/BenchedGame.h"
#include "engine/platform/MemoryUse.h"
#include "playtest/Look.h"

namespace bench {
namespace {

constexpr double Megabyte = 1e6;
/// Whatever the first run loads for good is there after this one.
constexpr int SettledRun = 2;

/// A minute of the level and a boss's entrance, with a drawn frame every second, and back to the menu.
void PlayRun(BenchedGame& game, const std::string& level) {
    const auto play = [&game](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            game.Do("autoplay 1");
            game.Draw();
        }
    };
    game.Do("race " + level);
    game.MakeCarImmortal();
    play(60);
    game.Do("console ToNextSpawnPart");
    play(15);
    for (int tries = 0; tries < 20 && !playtest::FindButton("hud/pause"); ++tries) play(1);
    for (const char* command :
         {"tap hud/pause", "wait 1", "tap PauseDialog/exit", "wait 1", "tap ExitDialog/exit", "wait 5"})
        game.Do(command);
    game.Draw();
}

void ReportMemory(benchmark::State& state, BenchedGame& game, int run) {
    const auto heap = mallinfo2();
    state.counters[fmt::format("objects_{}", run)] = game.Do("look").Get<int>("objects");
    state.counters[fmt::format("allocated_mb_{}", run)] = static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
    state.counters[fmt::format("resident_mb_{}", run)] = static_cast<double>(MemoryUse::Measure().Resident) / Megabyte;
}

void RunRuns(benchmark::State& state) {
    for (auto _ : state) {
        BenchedGame game(BenchedGame::Drawing::On);
        for (int run = 1; run <= state.range(); ++run) {
            PlayRun(game, "City");
            if (run == SettledRun || run == state.range()) ReportMemory(state, game, run);
        }
    }
}

BENCHMARK(RunRuns)->Name("Runs")->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
