#pragma once

#include <cstddef>

namespace engine {

/// What a frame has asked of the graphics card.
struct DrawCounters {
    size_t DrawCalls = 0;
    size_t Triangles = 0;

    void CountDraw(size_t triangles) {
        ++DrawCalls;
        Triangles += triangles;
    }
};

}  // namespace engine
