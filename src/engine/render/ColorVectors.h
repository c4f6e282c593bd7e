#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace engine {

inline Vec4 Rgba(const Color& color) {
    return {color.R, color.G, color.B, color.A};
}
inline Vec3 Rgb(const Color& color) {
    return {color.R, color.G, color.B};
}
/// Channels from 0 to 1 as the bytes of a vertex.
inline glm::u8vec4 PackChannels(const Vec4& channels) {
    return glm::u8vec4(glm::clamp(channels, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace engine
