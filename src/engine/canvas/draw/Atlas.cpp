/*
 * Finds or makes the texture piece for a sprite or character and remembers it, so that each is
 * prepared once. Small sprites and glyph fields get a cell on a shared page: Pack adds the margin,
 * Reserve finds the place, and each mipmap level is uploaded. Large and repeating sprites get
 * textures of their own, and only the large ones are ever released.
 */
#include "engine/canvas/draw/Atlas.h"

#include "engine/canvas/text/Font.h"

namespace engine {
namespace {

/// A page takes 21 MiB, used or not.
constexpr int PageSize = 2048;
constexpr int Levels = 3;
/// One pixel of the smallest mipmap: cells start on these and are that far apart, so neighbours never bleed.
constexpr int Margin = 1 << (Levels - 1);
constexpr int ShelfStep = 32;
/// Larger pictures are few on any screen, and would leave most of their shelf empty.
constexpr int LargestPacked = 256;
// Upside down, since row 0 of a bitmap is its top and Uv.Min belongs to the bottom left.
const Rect WholeBitmap{{0, 1}, {1, 0}};

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

Bitmap LoadPremultiplied(const Sprite& sprite) {
    Bitmap bitmap = Bitmap::Load(sprite.File);
    bitmap.Premultiply();
    return bitmap;
}

/// The bitmap with its edge pixels drawn out into a margin.
Bitmap WithMargin(const Bitmap& bitmap) {
    // Sizes are multiples of Margin, so every halving is exact: a width of 30 becomes 32 + 8 = 40,
    // then 20 and 10.
    Bitmap cell({RoundUp(bitmap.Size.x, Margin) + 2 * Margin, RoundUp(bitmap.Size.y, Margin) + 2 * Margin});
    for (int y = 0; y < cell.Size.y; ++y) {
        const int row = std::clamp(y - Margin, 0, bitmap.Size.y - 1);
        for (int x = 0; x < cell.Size.x; ++x)
            cell.At(x, y) = bitmap.At(std::clamp(x - Margin, 0, bitmap.Size.x - 1), row);
    }
    return cell;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.Size / 2);
    for (int y = 0; y < half.Size.y; ++y) {
        for (int x = 0; x < half.Size.x; ++x) {
            const auto pixel = [&](int right, int down) { return glm::ivec4(bitmap.At(2 * x + right, 2 * y + down)); };
            // Summed as integers because four bytes would overflow one; the added 2 rounds to the
            // nearest value instead of down.
            half.At(x, y) = (pixel(0, 0) + pixel(1, 0) + pixel(0, 1) + pixel(1, 1) + 2) / 4;
        }
    }
    return half;
}

}  // namespace

const Patch& Atlas::Of(const Sprite& sprite) {
    if (const auto known = _sprites.find(&sprite); known != _sprites.end()) return known->second;
    const Bitmap bitmap = LoadPremultiplied(sprite);
    if (std::max(bitmap.Size.x, bitmap.Size.y) <= LargestPacked) return _sprites[&sprite] = Pack(bitmap);
    return _sprites[&sprite] = {_large.try_emplace(&sprite, bitmap, true).first->second.Id(), WholeBitmap};
}

void Atlas::ReleaseLarge() {
    // The remembered patches must go along with their textures, or Of would keep returning ids
    // that no longer exist.
    for (const auto& [sprite, texture] : _large) _sprites.erase(sprite);
    _large.clear();
}

const Atlas::Glyph& Atlas::Of(char32_t character) {
    // Entered before rendering, so a blank is remembered as an empty glyph and not rendered again.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (!isNew) return entry->second;

    const Font::Field field = Font::Default().RenderField(Font::Default().Shown(character));
    if (field.Distances.empty()) return entry->second;
    Bitmap bitmap(field.Size);
    std::ranges::transform(field.Distances, bitmap.Pixels.begin(),
                           [](std::uint8_t distance) { return glm::u8vec4(distance); });
    const Vec2 size = Vec2(field.Size) / float{Font::FieldPixelsPerEm};
    const Vec2 corner = field.Bearing / float{Font::FieldPixelsPerEm} - Vec2(0, size.y);
    return entry->second = {Pack(bitmap), {corner, corner + size}};
}

Patch Atlas::Repeating(const Sprite& sprite) {
    if (!_repeating.contains(&sprite)) {
        _repeating.try_emplace(&sprite, LoadPremultiplied(sprite), true).first->second.SetRepeating();
    }
    return {_repeating.at(&sprite).Id(), WholeBitmap};
}

Patch Atlas::Pack(const Bitmap& bitmap) {
    Bitmap cell = WithMargin(bitmap);
    const glm::ivec2 corner = Reserve(cell.Size);
    // Bound only after Reserve, which may have opened a new page. The shelves belong to the last
    // page alone, so the corner does too.
    _pages.back().Bind();
    for (int level = 0; level < Levels; ++level) {
        if (level > 0) cell = Halved(cell);
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, cell.Size.x, cell.Size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, cell.Pixels.data());
    }
    // Leaves out the margin and the rounding: a picture 30 wide in a cell at 0 spans pixels 4 to
    // 34.
    const Rect area{Vec2(corner + Margin) / float{PageSize}, Vec2(corner + Margin + bitmap.Size) / float{PageSize}};
    return {_pages.back().Id(), area.Part(WholeBitmap)};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    // Coarse heights let cells of similar size share a shelf: 40 and 60 both go on one of 64.
    const int height = RoundUp(size.y, ShelfStep);
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.Height == height && candidate.Next.x + size.x <= PageSize;
    });
    if (shelf == _shelves.end()) {
        // Without shelves the top starts at the page's end, which makes the check below open the
        // first page.
        int top = _shelves.empty() ? PageSize : _shelves.back().Next.y + _shelves.back().Height;
        if (top + height > PageSize) {
            _pages.emplace_back(glm::ivec2(PageSize), GL_RGBA8, Levels);
            _shelves.clear();
            top = 0;
        }
        shelf = _shelves.insert(_shelves.end(), Shelf{{0, top}, height});
    }
    const glm::ivec2 corner = shelf->Next;
    shelf->Next.x += size.x;
    return corner;
}

}  // namespace engine
