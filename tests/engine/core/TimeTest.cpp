/*
 * Checks local time against UTC, on the simulated clock and then on the real one.
 */
#include "engine/core/Time.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

/// Runs in a zone five hours east of Greenwich.
class TimeTest : public EngineTest {
protected:
    TimeTest() : _zone(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
        // POSIX counts westwards, so minus five means five hours ahead of UTC.
        setenv("TZ", "EAST-5", 1);
        tzset();
    }
    ~TimeTest() override {
        _zone ? setenv("TZ", _zone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _zone;
};

TEST_F(TimeTest, TheLocalClockIsTheZonesButASimulatedOneHasNoZone) {
    EXPECT_EQ(Time::LocalTicks(), Time::UtcTicks());

    Options.SimulatedStartTicks.reset();
    RestartWorld();
    // The clocks are read one after the other; the added second keeps a tiny shortfall from
    // rounding down to 4.
    const int64_t hours =
        (Time::LocalTicks() - Time::UtcTicks() + Time::TicksPerSecond) / (3600 * Time::TicksPerSecond);
    EXPECT_EQ(hours, 5);
}

}  // namespace
}  // namespace engine
