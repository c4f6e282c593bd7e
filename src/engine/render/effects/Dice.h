#pragma once

#include "engine/math/Vectors.h"

#include <cstdint>

namespace engine {

/// Random numbers for looks. Effects never draw on the game's stream, so drawing them cannot change a run.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed * 0x85ebca6bu) {}

    /// From 0 to 1.
    float Next() {
        uint32_t bits = _state += 0x9e3779b9u;
        bits = (bits ^ (bits >> 16)) * 0x7feb352du;
        bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
        return static_cast<float>(bits >> 8) / (1 << 24);
    }

    /// A direction on the level plane.
    Vec3 Level() {
        const float angle = Next() * 2 * Pi;
        return {std::cos(angle), 0, std::sin(angle)};
    }

    /// A direction whose y is at least `lowest`, all equally likely.
    Vec3 Direction(float lowest = -1) {
        const float y = glm::mix(lowest, 1.0f, Next());
        return Level() * std::sqrt(std::max(0.0f, 1 - y * y)) + Vec3(0, y, 0);
    }

private:
    uint32_t _state;
};

}  // namespace engine
