#pragma once

#include <cmath>

namespace engine {

/// The share of its lag that a follower makes up in one frame, such that it makes up about two thirds in `damping`
/// seconds at any frame rate.
inline float DampedShare(float damping, float deltaTime) {
    return damping > 0 ? 1 - std::exp(-deltaTime / damping) : 1;
}

}  // namespace engine
