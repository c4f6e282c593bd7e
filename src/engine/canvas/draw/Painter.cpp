/*
 * Turns areas in an element's own units into textured triangles for the batch. Sliced and Tiled
 * cut an area into pieces for Quad, while Quad and Sector build their vertices through Corner,
 * which takes positions to the screen and multiplies the tint by the shade.
 */
#include "engine/canvas/draw/Painter.h"

#include "engine/render/ColorVectors.h"

namespace engine {

Batch::Vertex Painter::Corner(const Rect& area, const Patch& patch, Vec2 share, const Ink& ink) const {
    return {_toScreen * area.At(share), patch.Uv.At(share), PackChannels(Rgba(ink.Tint * _shade)), ink.Ramp};
}

void Painter::Quad(const Rect& area, const Patch& patch, const Ink& ink) const {
    static constexpr std::uint16_t Indices[] = {0, 1, 2, 0, 2, 3};
    if (area.IsEmpty()) return;
    const Batch::Vertex corners[] = {Corner(area, patch, {0, 0}, ink), Corner(area, patch, {1, 0}, ink),
                                     Corner(area, patch, {1, 1}, ink), Corner(area, patch, {0, 1}, ink)};
    _batch.Add(patch.Texture, _clip, corners, Indices);
}

void Painter::Sliced(const Rect& area, const Sprite& sprite, float borderScale, const Ink& ink,
                     const Rect& shown) const {
    const Insets& border = sprite.Border;
    // How many times the borders fit into the area. The tighter axis limits both, so corners keep
    // their proportions: borders of 20 and 20 in a width of 30 give 0.75 and become 15 each. The
    // lower bound avoids dividing by zero without a border.
    const Vec2 room = area.Size() / glm::max(border.Total(), Vec2(1e-3f));
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 places[] = {area.Min, area.Min + border.Lower() * scale, area.Max - border.Upper() * scale, area.Max};
    const Vec2 shares[] = {Vec2(0), border.Lower() / sprite.Size, 1.f - border.Upper() / sprite.Size, Vec2(1)};

    const Patch& patch = _atlas.Of(sprite);
    const Rect window = area.Part(shown);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
            const Rect part = slice.Intersection(window);
            if (part.IsEmpty()) continue;
            const Patch source = patch.Part({{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
            // The texture is cut by the same shares as the slice, not squeezed: a slice from 10 to
            // 30 in a window ending at 20 takes its first half.
            Quad(part, source.Part({(part.Min - slice.Min) / slice.Size(), (part.Max - slice.Min) / slice.Size()}),
                 ink);
        }
    }
}

void Painter::Tiled(const Rect& area, const Patch& patch, Vec2 tileSize, const Ink& ink) const {
    // Rounded up: a width of 250 with tiles of 100 gets three columns, the last showing the left
    // half of its texture.
    const glm::ivec2 count = glm::ceil(area.Size() / tileSize);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect tile =
                area.Intersection({area.Min + tileSize * Vec2(x, y), area.Min + tileSize * Vec2(x + 1, y + 1)});
            Quad(tile, patch.Part({Vec2(0), tile.Size() / tileSize}), ink);
        }
    }
}

void Painter::Sector(const Rect& area, const Patch& patch, float share, const Ink& ink) const {
    static constexpr std::uint16_t Indices[] = {0, 1, 2};
    const auto rim = [&](float turn) {
        const float angle = turn * 2 * Pi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the direction out to the edge: an eighth of a
        // turn gives (1, 1), the top right corner.
        return Corner(area, patch, 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)),
                      ink);
    };
    // Within an eighth of a turn the rim is one straight piece of the area's edge.
    constexpr float Eighth = 0.125f;
    // A share of 0.3 takes three triangles, the last cut short at 0.3; a share of 0 takes none.
    for (float turn = 0; turn < share; turn += Eighth) {
        const Batch::Vertex corners[] = {Corner(area, patch, Vec2(0.5f), ink), rim(turn),
                                         rim(std::min(turn + Eighth, share))};
        _batch.Add(patch.Texture, _clip, corners, Indices);
    }
}

}  // namespace engine
