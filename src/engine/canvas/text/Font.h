#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// The game's one typeface. All measures are in ems, so they hold for every text size.
class Font {
public:
    static constexpr float LineHeight = 1.15f;
    static constexpr float CapitalHeight = 0.65f;
    /// Resolution of the distance fields, and how far from a glyph's edge they reach.
    static constexpr int FieldPixelsPerEm = 64;
    static constexpr int FieldSpread = 12;

    /// A glyph's distance field, top row first: 128 on its edge, more inside.
    struct Field {
        glm::ivec2 Size;
        /// The top left corner as seen from the pen, in field pixels, y up.
        glm::vec2 Bearing;
        std::vector<std::uint8_t> Distances;
    };

    /// Loaded on first use; throws when the font file cannot be read.
    static const Font& Default();
    ~Font();

    /// A text joins words with it where a line must not break between them; it looks like a space.
    static constexpr char32_t NoBreakSpace = U'\u00A0';

    bool Has(char32_t character) const { return _advances.contains(Drawn(character)); }
    /// The character drawn, or the one shown in place of those the font lacks.
    char32_t Shown(char32_t character) const { return Has(character) ? Drawn(character) : U'?'; }
    float Advance(char32_t character) const { return _advances.at(Shown(character)); }
    Field RenderField(char32_t character) const;

private:
    struct Face;

    /// Play has no no-break space, and another font's might be wider than its space.
    static char32_t Drawn(char32_t character) { return character == NoBreakSpace ? U' ' : character; }

    Font();

    std::unique_ptr<Face> _face;
    std::map<char32_t, float> _advances;
};

}  // namespace engine
