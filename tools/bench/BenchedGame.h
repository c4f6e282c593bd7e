#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "playtest/Driver.h"
#include "support/TemporaryFolder.h"

namespace bench {

using namespace app;

constexpr int FramesPerSecond = 60;

/// The whole game, newly installed and started, on the playtest driver's clock.
class BenchedGame : public Tracked {
public:
    enum class Drawing { Off, On };

    explicit BenchedGame(Drawing drawing = Drawing::Off);

    playtest::Driver& Driver() { return _driver; }
    /// Runs a driver command, and throws when it fails.
    Json Do(const std::string& line);
    /// Heals the car of the current run after every blow.
    void MakeCarImmortal();
    /// Draws the frame at 720 x 1280 and quality 0, and waits until its last pixel is done.
    void Draw();

private:
    TemporaryFolder _dataDir;
    std::optional<Window> _window;
    playtest::Driver _driver{FramesPerSecond};
    World _world;
};

/// Times whole frames, each simulated by `step` and drawn. Reports their rate, and the most that one of them drew.
void RunDrawnFrames(benchmark::State& state, BenchedGame& game, const std::function<void()>& step);

}  // namespace bench
