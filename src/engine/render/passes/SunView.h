#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"

namespace engine {

/// The sun's view of the ground that a camera sees: what goes into the shadow map.
struct SunView {
    static constexpr int MapSize = 2048;

    SunView(const View& view, const Lighting& lighting);

    Mat4 ViewProjection;
    /// The width of one texel of the map in world units.
    float TexelSize;
};

}  // namespace engine
