/*
 * Sets the time scale and tells the date in ticks, from the system clock or from a simulated start
 * that advances with real time since startup.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

#include "engine/core/WallClockShift.h"
#include "engine/core/World.h"

namespace engine::Time {

void SetScale(float scale) {
    // Clamp would let NaN through, so it becomes normal speed.
    detail::CurrentClock.Scale = std::isnan(scale) ? 1 : std::clamp(scale, 0.f, 100.f);
}

int64_t UtcTicks() {
    if (const auto start = World::Current().Options().SimulatedStartTicks) {
        return *start + World::Get<WallClockShift>().Ticks + std::llround(RealtimeSinceStartup() * TicksPerSecond);
    }
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
    return UnixEpochTicks +
           std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t LocalTicks() {
    const int64_t utc = UtcTicks();
    // Simulated time has no zone, so results do not depend on the machine.
    if (World::Current().Options().SimulatedStartTicks) return utc;
    const std::time_t seconds = (utc - UnixEpochTicks) / TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC: two hours ahead adds 7200 seconds.
    return utc + local.tm_gmtoff * TicksPerSecond;
}

}  // namespace engine::Time
