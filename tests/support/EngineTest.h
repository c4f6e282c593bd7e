#pragma once

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Component.h"
#include "support/TemporaryFolder.h"

namespace engine {

/// An empty world on a simulated clock, with the real assets and a data folder of its own.
/// A logged error that the test does not take fails it. The fixture can own subscriptions and tasks.
class EngineTest : public testing::Test, public Tracked {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count);
    void RunFor(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double timeout = 10);

    /// Ends the world and starts a new one on the same data folder, that many seconds later.
    void RestartWorld(double secondsLater = 0);
    /// Ends the world ahead of the fixture's own members.
    void StopWorld() { _world.reset(); }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Whether a line of any level contained this text.
    bool WasLogged(std::string_view text) const;

    const std::filesystem::path& DataDir() const { return _dataDir.Path(); }

    int Fps = 60;
    /// What the next RestartWorld starts from.
    WorldOptions Options;

private:
    TemporaryFolder _dataDir;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    std::unique_ptr<World> _world;
};

}  // namespace engine
