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

    bool Has(char32_t character) const { return _advances.contains(character); }
    /// The character itself, or the one shown in place of those the font lacks.
    char32_t Shown(char32_t character) const { return Has(character) ? character : U'?'; }
    float Advance(char32_t character) const { return _advances.at(Shown(character)); }
    Field RenderField(char32_t character) const;

private:
    struct Face;

    Font();

    std::unique_ptr<Face> _face;
    std::map<char32_t, float> _advances;
};

}  // namespace engine
