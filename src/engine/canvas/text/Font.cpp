/*
 * Loads a typeface through FreeType and turns its glyphs into signed distance fields. The
 * constructor fills _advances, and that table alone decides which characters count as present.
 * RenderField draws a glyph as coverage, runs Spread over one grid for the distance to ink and
 * another for the distance to paper, and stores their difference as bytes. Though const, it
 * overwrites the glyph slot of the shared face, so two calls must not run at the same time.
 */
#include "engine/canvas/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/data/Files.h"

namespace engine {
namespace {

/// Latin, Cyrillic, and the punctuation and signs that go with them.
constexpr std::pair<char32_t, char32_t> Repertoire[] = {{0x20, 0x7E},     {0xA0, 0xFF},     {0x401, 0x401},
                                                        {0x410, 0x44F},   {0x451, 0x451},   {0x2010, 0x2026},
                                                        {0x20AC, 0x20BD}, {0x2116, 0x2122}, {0x2212, 0x221E}};

// Large but finite: subtracting two infinities in the crossing formula would give NaN.
constexpr float Far = 1e9f;

/// Turns squared distances to a set of points into squared distances along one row or column (lower envelope of the
/// parabolas rooted at each cell).
void SpreadAlongLine(float* line, int count, int stride) {
    std::vector<float> source(count), starts(count + 1);
    std::vector<int> roots(count);
    // The line is overwritten below while its old values are still needed, hence the copy.
    for (int i = 0; i < count; ++i) source[i] = line[i * stride];

    const auto crossing = [&](int a, int b) {
        // Where the parabolas of cells a < b meet. Values 0 at cell 0 and 4 at cell 2 give (4 - 0
        // + 4) / 4 = 2, and from there on b is the lower one.
        return (source[b] - source[a] + float(b * b - a * a)) / float(2 * (b - a));
    };
    int last = 0;
    // No crossing lies at or below minus infinity, so the first root is never popped by the loop
    // below.
    starts[0] = -INFINITY;
    for (int i = 1; i < count; ++i) {
        while (crossing(roots[last], i) <= starts[last]) --last;
        starts[last + 1] = crossing(roots[last], i);
        roots[++last] = i;
    }
    // Ends the walk below at the last root; this is why starts has one more element than there are
    // cells.
    starts[last + 1] = INFINITY;
    for (int i = 0, current = 0; i < count; ++i) {
        while (starts[current + 1] < float(i)) ++current;
        const int gap = i - roots[current];
        line[i * stride] = source[roots[current]] + float(gap * gap);
    }
}

void Spread(std::vector<float>& grid, glm::ivec2 size) {
    // Squared distances add up by axis, so two passes suffice. For ink 3 cells across and 4 down,
    // the columns give 16 and the rows make it 25.
    for (int x = 0; x < size.x; ++x) SpreadAlongLine(&grid[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y) SpreadAlongLine(&grid[y * size.x], size.x, 1);
}

}  // namespace

struct Font::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;

    // Closing the library also frees the face opened from it. A throw in Font's constructor ends
    // here too, as _face is already built.
    ~Face() { FT_Done_FreeType(Library); }
};

const Font& Font::Default() {
    static const Font font;
    return font;
}

Font::Font() : _face(std::make_unique<Face>()) {
    const auto path = AssetPath("fonts/Play-Bold.ttf");
    if (FT_Init_FreeType(&_face->Library) || FT_New_Face(_face->Library, path.c_str(), 0, &_face->Handle)) {
        throw std::runtime_error(fmt::format("Cannot read the font {}", path.string()));
    }
    const FT_Face face = _face->Handle;
    FT_Set_Pixel_Sizes(face, 0, FieldPixelsPerEm);
    for (const auto& [first, last] : Repertoire) {
        for (char32_t character = first; character <= last; ++character) {
            // Unscaled metrics are in font units, so dividing by units_per_EM gives ems. A
            // character skipped here is one that Has denies.
            if (!FT_Get_Char_Index(face, character) || FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) continue;
            const FT_Glyph_Metrics& metrics = face->glyph->metrics;
            FT_Pos advance = metrics.horiAdvance;
            // The font gives its hard sign too little room: it would run into the next letter.
            if (character == U'ъ')
                advance = std::max(advance, metrics.horiBearingX + metrics.width + face->units_per_EM / 25);
            _advances[character] = float(advance) / float(face->units_per_EM);
        }
    }
}

Font::~Font() = default;

Font::Field Font::RenderField(char32_t character) const {
    if (FT_Load_Char(_face->Handle, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return {};
    const FT_GlyphSlot glyph = _face->Handle->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    // A glyph without ink, such as a space, gives an empty field, just as a failed load does.
    if (bitmap.width == 0 || bitmap.rows == 0) return {};

    // The margin lies on all four sides, so a 30 by 40 bitmap becomes 54 by 64 and the corner
    // moves 12 pixels left and up.
    Field field{.Size = glm::ivec2(bitmap.width, bitmap.rows) + 2 * FieldSpread,
                .Bearing = {glyph->bitmap_left - FieldSpread, glyph->bitmap_top + FieldSpread}};
    const int area = field.Size.x * field.Size.y;
    // Every cell starts as paper with no ink in reach; the loop then enters the inked pixels.
    std::vector<float> toInk(area, Far), toPaper(area, 0);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Rows are pitch bytes apart, which may be more than the width.
            const int coverage = bitmap.buffer[y * bitmap.pitch + x];
            if (coverage == 0) continue;
            // A partly covered pixel tells how far its centre is from the edge.
            const float depth = float(coverage) / 255 - 0.5f;
            const size_t cell = (y + FieldSpread) * field.Size.x + x + FieldSpread;
            toInk[cell] = depth < 0 ? depth * depth : 0;
            toPaper[cell] = coverage == 255 ? Far : depth > 0 ? depth * depth : 0;
        }
    }
    Spread(toInk, field.Size);
    Spread(toPaper, field.Size);

    field.Distances.resize(area);
    for (int cell = 0; cell < area; ++cell) {
        // One of the two roots is 0 in each cell, so the difference is positive inside the glyph
        // and negative outside.
        const float inside = std::sqrt(toPaper[cell]) - std::sqrt(toInk[cell]);
        // The edge gives 0.5 and is stored as 128; 6 pixels inside gives 0.75 and 191. Beyond
        // FieldSpread pixels the value stays at 0 or 255.
        field.Distances[cell] = std::uint8_t(std::clamp(0.5f + inside / (2 * FieldSpread), 0.f, 1.f) * 255 + 0.5f);
    }
    return field;
}

}  // namespace engine
