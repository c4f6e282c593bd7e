#pragma once

#include <deque>

#include "engine/canvas/draw/Sprite.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// A piece of a texture, or plain white without one. `Uv.Min` belongs to the picture's bottom left corner.
struct Patch {
    GLuint Texture = 0;
    Rect Uv;

    Patch Part(const Rect& shares) const { return {Texture, Uv.Part(shares)}; }
};

/// Packs sprites and glyphs into shared pages as they are first drawn, so that a whole screen takes few calls.
class Atlas {
public:
    struct Glyph {
        Patch Field;
        /// As seen from the pen, in ems; empty for a blank.
        Rect Area;
    };

    const Patch& Of(const Sprite& sprite);
    const Glyph& Of(char32_t character);
    /// The sprite in a texture of its own that repeats beyond its edges.
    Patch Repeating(const Sprite& sprite);
    /// Frees the pictures that are too large for the pages; each is read again when it is next drawn.
    void ReleaseLarge();

private:
    /// A row of cells of one height, filled from the left.
    struct Shelf {
        glm::ivec2 Next;
        int Height;
    };

    Patch Pack(const Bitmap& bitmap);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::deque<gl::Texture> _pages;
    std::vector<Shelf> _shelves;
    std::unordered_map<const Sprite*, Patch> _sprites;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<const Sprite*, gl::Texture> _repeating;
    std::unordered_map<const Sprite*, gl::Texture> _large;
};

}  // namespace engine
