#pragma once

#include <cstdint>

namespace engine {

/// The running world's clocks, in seconds. Only the world advances them.
struct Clock {
    double Scaled = 0;
    double Real = 0;
    double LevelLoadedAt = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    float StepFraction = 0;
    uint64_t Frame = 0;
    uint64_t Step = 0;
};

namespace detail {
inline Clock CurrentClock;
}

/// The only source of time. Inside a physics step, game time and its delta are those of the step.
namespace Time {

constexpr float FixedDeltaTime = 0.02f;
/// Wall-clock ticks are 100 ns long and count from the start of the year 1.
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerDay = 24 * 60 * 60 * TicksPerSecond;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

/// Game time since the application started; it follows the time scale.
inline double Now() {
    return detail::CurrentClock.Scaled;
}
inline float SinceLevelLoad() {
    return static_cast<float>(Now() - detail::CurrentClock.LevelLoadedAt);
}
inline float DeltaTime() {
    return detail::CurrentClock.Delta;
}
inline float UnscaledDeltaTime() {
    return detail::CurrentClock.UnscaledDelta;
}
/// Time since the application started, whatever the time scale; stalls and suspensions count in full.
inline double RealtimeSinceStartup() {
    return detail::CurrentClock.Real;
}
inline uint64_t FrameCount() {
    return detail::CurrentClock.Frame;
}
/// How far this frame lies between the last physics step and the next, from 0 to 1.
inline float StepFraction() {
    return detail::CurrentClock.StepFraction;
}

inline float Scale() {
    return detail::CurrentClock.Scale;
}
/// Kept between 0 and 100.
void SetScale(float scale);

int64_t UtcTicks();
/// The wall clock in the device's time zone.
int64_t LocalTicks();

}  // namespace Time

}  // namespace engine
