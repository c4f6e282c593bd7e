#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

/// Edits of colours; nothing is clamped.
namespace foundation::ColorOps {

constexpr Color WithA(Color color, float a) {
    return color.WithAlpha(a);
}

constexpr Color Add(Color color, float r, float g, float b, float a) {
    return color + Color{r, g, b, a};
}

/// Divides by 256, not by 255.
inline Color ToRGB256(Vec4 v) {
    return Color{v.x, v.y, v.z, v.w} * (1.0f / 256);
}

inline Color ToRGB256(Vec3 v) {
    return ToRGB256(Vec4(v, 256));
}

}  // namespace foundation::ColorOps
