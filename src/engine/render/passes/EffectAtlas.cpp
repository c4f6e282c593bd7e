/*
 * Packs the effect pictures into one bitmap when constructed, and afterwards only looks up where
 * each one landed.
 */
#include "engine/render/passes/EffectAtlas.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"

#include <bit>

namespace engine {

namespace {
constexpr int Width = 1024;
}  // namespace

EffectAtlas::EffectAtlas() {
    struct Entry {
        std::string Name;
        Bitmap Picture;
        glm::ivec2 Corner;
    };
    std::vector<Entry> entries;
    for (const std::string& name : ListAssets("sprites/fx", ".png"))
        entries.push_back({"fx/" + name, Bitmap::Load(AssetPath("sprites/fx/" + name + ".png"))});
    // The name settles ties in height, so the layout does not depend on the order in which the
    // files are listed.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(-entry.Picture.Size.y, entry.Name); });

    // Shelves, the tallest pictures first.
    glm::ivec2 cursor(0);
    int height = 0;
    for (Entry& entry : entries) {
        if (entry.Picture.Size.x > Width)
            throw std::runtime_error(fmt::format("The picture {} is wider than {}", entry.Name, Width));
        // A picture that does not fit starts a new shelf below everything placed so far. After
        // widths of 600 and 300, one of 200 would end at 1100, past 1024, so it moves to x = 0.
        if (cursor.x + entry.Picture.Size.x > Width) cursor = {0, height};
        entry.Corner = cursor;
        cursor.x += entry.Picture.Size.x;
        height = std::max(height, cursor.y + entry.Picture.Size.y);
    }

    // The height is known only after all pictures are placed. It is rounded up to a power of two:
    // 700 becomes 1024.
    _pixels = Bitmap({Width, std::bit_ceil(static_cast<unsigned>(height))});
    const Vec2 size(_pixels.Size);
    for (const Entry& entry : entries) {
        _pixels.Paste(entry.Picture, entry.Corner);
        // Half a pixel in, filtering never reaches a neighbour.
        _regions[entry.Name] = {(Vec2(entry.Corner) + 0.5f) / size,
                                (Vec2(entry.Corner + entry.Picture.Size) - 0.5f) / size};
    }
    // Effects are blended with a source factor of GL_ONE, which needs colours already multiplied
    // by their alpha.
    _pixels.Premultiply();
}

const EffectAtlas::Region& EffectAtlas::Find(std::string_view name) {
    if (const auto found = _regions.find(name); found != _regions.end()) return found->second;
    Log::Error("There is no effect picture \"{}\"", name);
    // Storing the plain region under the missing name makes the next lookup succeed, so the error
    // is not repeated. Without "fx/solid" itself, `at` throws.
    return _regions[std::string(name)] = _regions.at("fx/solid");
}

}  // namespace engine
