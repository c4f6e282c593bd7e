#pragma once

#include "engine/core/World.h"

namespace engine {

/// How far a simulated wall clock has been set forward, as a player sets a phone's. The real clock ignores it.
struct WallClockShift : System {
    int64_t Ticks = 0;
};

}  // namespace engine
