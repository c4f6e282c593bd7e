#pragma once

#include "kit/audio/AudioData.h"

namespace gameplay {

/// What a prop sounds like when something runs into it.
struct CollisionSounds {
    /// A car slower than this only bumps a prop.
    static constexpr float SlowSpeed = 5;

    const AudioData* Normal = nullptr;
    const AudioData* Slow = nullptr;
};

}  // namespace gameplay
