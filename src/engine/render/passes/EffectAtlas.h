#pragma once

#include "engine/render/Bitmap.h"

#include <map>
#include <string>

namespace engine {

/// All the pictures of assets/sprites/fx in one bitmap, so that every effect on screen shares a draw call.
class EffectAtlas {
public:
    struct Region {
        Vec2 TopLeft;
        Vec2 BottomRight;

        /// The texture coordinates of a point of the picture, given from (0, 0) at its top left to (1, 1).
        Vec2 At(float x, float y) const { return glm::mix(TopLeft, BottomRight, Vec2(x, y)); }
    };

    EffectAtlas();

    /// A name that does not exist is reported once and then drawn as a plain square.
    const Region& Find(std::string_view name);
    const Bitmap& Pixels() const { return _pixels; }

private:
    Bitmap _pixels;
    std::map<std::string, Region, std::less<>> _regions;
};

}  // namespace engine
