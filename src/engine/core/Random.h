#pragma once

#include <cstdint>

#include "engine/math/Vectors.h"

namespace engine {

/// A seeded sequence of random numbers. What is only for looks keeps its own, so that it cannot change the game.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// The upper end is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

/// The game's own randomness, seeded by the world.
namespace Random {

RandomStream& Stream();
float Value();
float Range(float min, float max);
int Range(int min, int max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace Random

}  // namespace engine
