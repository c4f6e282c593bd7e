#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine {

/// How a surface is laid over what is behind it.
enum class Blending { Opaque, Alpha, Additive };

/// The look of a mesh, on top of its vertex colours.
struct Material {
    /// Multiplies the vertex colours; above 1 it brightens them.
    Color Tint{1, 1, 1, 1};
    /// A picture's name, such as "fx/glow", which multiplies the colours too; empty for none.
    std::string Texture;
    Blending Blend = Blending::Opaque;
    bool IsLit = true;
    /// Only opaque surfaces cast shadows. Switch it off for the ground and whatever lies flat on it.
    bool CastsShadow = true;

    /// Whether the two differ in nothing but their tint, and so can share a draw call.
    bool DrawsLike(const Material& other) const {
        return Blend == other.Blend && IsLit == other.IsLit && CastsShadow == other.CastsShadow &&
               Texture == other.Texture;
    }
};

}  // namespace engine
