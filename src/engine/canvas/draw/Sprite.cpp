/*
 * Looks up sprites by name, taking a picture's size from its file and its scale and border from
 * the slices file. Each name is described on first request, and the result stays in the catalogue
 * for later calls.
 */
#include "engine/canvas/draw/Sprite.h"

#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

/// The sprites that have been asked for.
struct Catalogue : System {
    Json Slices = Json::LoadAsset("sprites/slices.json");
    // An empty optional remembers a name without a picture, so its file is not tried again. Map
    // nodes stay put as others are added, which keeps the pointers that Find has returned valid.
    std::map<std::string, std::optional<Sprite>, std::less<>> Sprites;
};

std::optional<Sprite> Describe(std::string_view name, const Json* slices) {
    Sprite sprite{.File = AssetPath(fmt::format("sprites/{}.png", name))};
    glm::ivec2 pixels;
    if (!stbi_info(sprite.File.c_str(), &pixels.x, &pixels.y, nullptr)) return {};
    sprite.Size = pixels;
    if (!slices) return sprite;

    slices->AllowOnly({"PixelsPerUnit", "Border"});
    // A picture 200 pixels wide at 2 pixels per unit is 100 units wide; without an entry, a pixel
    // is a unit.
    sprite.Size /= slices->Get("PixelsPerUnit", 1.f);
    if (const Json* border = slices->Find("Border")) {
        const auto edges = border->As<std::vector<float>>();
        border->Check(edges.size() == 4, "expected the left, bottom, right and top edge");
        sprite.Border = {edges[0], edges[1], edges[2], edges[3]};
    }
    return sprite;
}

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
    Catalogue& catalogue = World::Get<Catalogue>();
    auto entry = catalogue.Sprites.find(name);
    if (entry == catalogue.Sprites.end())
        entry = catalogue.Sprites.emplace(name, Describe(name, catalogue.Slices.Find(name))).first;
    return entry->second ? &*entry->second : nullptr;
}

const Sprite* Sprite::Expect(std::string_view name) {
    if (name.empty()) return nullptr;
    const Sprite* sprite = Find(name);
    if (!sprite) Log::Error("There is no sprite named '{}'", name);
    return sprite;
}

}  // namespace engine
