/*
 * Keeps one world running for a test and collects what is logged meanwhile. The constructor
 * listens before it makes the world, and the destructor ends the world before it judges the
 * errors, so those of starting up and shutting down count too. Time passes only as frames are run,
 * each 1/Fps long.
 */
#include "support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/data/Files.h"

namespace engine {

EngineTest::EngineTest() {
    Log::Listen(this, [this](LogLevel level, std::string_view text) {
        _lines.emplace_back(text);
        if (level == LogLevel::Error) _errors.emplace_back(text);
    });
    constexpr int64_t NoonOfNewYear2030 = 1'893'499'200;
    Options = {.AssetsDir = DefaultAssetsDir(),
               .DataDir = DataDir(),
               .SimulatedStartTicks = Time::UnixEpochTicks + NoonOfNewYear2030 * Time::TicksPerSecond};
    _world = std::make_unique<World>(Options);
}

EngineTest::~EngineTest() {
    StopWorld();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _world->Tick(1.0 / Fps);
}

void EngineTest::RunFor(double seconds) {
    // Rounds to whole frames: 0.45 s at 60 frames a second is 27.
    RunFrames(static_cast<int>(std::lround(seconds * Fps)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double timeout) {
    for (int frame = 0; frame < timeout * Fps; ++frame) {
        if (condition()) return true;
        RunFrames(1);
    }
    // The loop checks ahead of each frame, so what the last frame brought about still needs this
    // look.
    return condition();
}

void EngineTest::RestartWorld(double secondsLater) {
    // A world on the real clock has no simulated start to move on.
    if (Options.SimulatedStartTicks)
        *Options.SimulatedStartTicks +=
            std::llround((Time::RealtimeSinceStartup() + secondsLater) * Time::TicksPerSecond);
    // The start was moved on while the old world could still tell its time: 10 s of running and 5
    // s away make 15.
    StopWorld();
    _world = std::make_unique<World>(Options);
}

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace engine
