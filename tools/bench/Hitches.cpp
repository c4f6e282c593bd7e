// The worst simulated frame of a whole run, against the median frame of a horde of 300.

#include <chrono>

#include "bench/Horde.h"
#include "engine/scene/Scenes.h"
#include "model/equipment/EquipmentService.h"

namespace bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using FrameTimes = std::vector<double>;

constexpr int Takes = 5;
constexpr int HordeSize = 300;
constexpr int HordeSeconds = 10;
constexpr int LongestRun = 1800;
/// The result's show is over by then.
constexpr int ResultSeconds = 6;

/// Notes how long each of the driver's frames takes by the wall clock, so that a wait for the disk counts too.
class Stopwatch : public Tracked {
public:
    explicit Stopwatch(playtest::Driver& driver) {
        driver.FrameBeginning.Subscribe(this, [this] { _start = std::chrono::steady_clock::now(); });
        driver.FrameEnded.Subscribe(
            this, [this] { Times.push_back(Milliseconds(std::chrono::steady_clock::now() - _start).count()); });
    }

    FrameTimes Times;

private:
    std::chrono::steady_clock::time_point _start;
};

FrameTimes PlayHorde() {
    BenchedGame game;
    Horde horde(game, HordeSize);
    Stopwatch stopwatch(game.Driver());
    for (int frame = 0; frame < HordeSeconds * FramesPerSecond; ++frame) horde.Step();
    return stopwatch.Times;
}

/// From the frame that loads the scene to the end of the result. The car is armed and healed, so that it wins.
FrameTimes PlayCity() {
    BenchedGame game;
    game.Do(fmt::format("console AddEquipment WeaponElectric Legendary {}", MaxLevelOf(RarityTypeId::Legendary)));
    World::Get<Scenes>().ApplicationContainer().Resolve<EquipmentService>().AllEquipment().back()->Activate();
    Stopwatch stopwatch(game.Driver());
    game.Do("race City");
    game.MakeCarImmortal();
    game.Do(fmt::format("autoplay {}", LongestRun));
    game.Driver().Wait(ResultSeconds);
    const Json run = game.Do("look")["run"];
    if (run["result"] != Json("Victory")) throw std::runtime_error("The run was not won: " + run.Dump());
    return stopwatch.Times;
}

/// Every take plays the very same frames, so the fastest of each leaves out only what else the machine was doing.
FrameTimes FastestTakes(const std::function<FrameTimes()>& play) {
    FrameTimes fastest = play();
    for (int take = 1; take < Takes; ++take) {
        const FrameTimes times = play();
        if (times.size() != fastest.size()) throw std::runtime_error("The takes differ");
        std::ranges::transform(fastest, times, fastest.begin(), std::ranges::min);
    }
    return fastest;
}

double Median(FrameTimes times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void RunWorstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double hordeMedian = Median(FastestTakes(PlayHorde));
        FrameTimes run = FastestTakes(PlayCity);
        const double load = std::exchange(run.front(), 0);
        const auto worst = std::ranges::max_element(run);

        state.SetIterationTime(*worst / 1000);
        state.counters = {{"horde_median_ms", hordeMedian},
                          {"worst_ms", *worst},
                          {"ratio", *worst / hordeMedian},
                          {"worst_at_s", static_cast<double>(worst - run.begin()) / FramesPerSecond},
                          {"run_s", static_cast<double>(run.size()) / FramesPerSecond},
                          {"load_ms", load}};
    }
}

BENCHMARK(RunWorstFrame)->Name("WorstFrame/City")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
