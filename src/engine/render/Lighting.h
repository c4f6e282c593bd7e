#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

#include <optional>

namespace engine {

/// The light and air of a place. With the defaults, a face that looks up shows just about its own colour.
struct Lighting {
    struct Haze {
        Color Tint;
        /// The distances in front of the camera at which it begins and at which it hides everything.
        float Start = 40;
        float End = 120;
    };

    /// The way the light travels.
    Vec3 SunDirection{0.52f, -0.8f, 0.3f};
    Color SunColor{0.52f, 0.45f, 0.32f, 1};
    /// The ambient light on faces that look up.
    Color SkyColor{0.6f, 0.64f, 0.76f, 1};
    /// The ambient light on faces that look down.
    Color BounceColor{0.52f, 0.48f, 0.54f, 1};
    /// What shows where nothing is drawn.
    Color Background{0.08f, 0.1f, 0.14f, 1};
    std::optional<Haze> Fog;
    /// Where blob shadows lie and debris lands.
    float GroundHeight = 0;
};

}  // namespace engine
