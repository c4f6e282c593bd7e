/*
 * Resolves a colour by following names, first through the model's own palette and then through the
 * shared one, until it reaches a "#" value.
 */
#include "engine/models/Palette.h"

#include "engine/core/World.h"

namespace engine {
namespace {

struct CommonPalette : System {
    Json Colors = Json::LoadAsset("palette.json");
};

}  // namespace

void Palette::AddMissing(const Json& colors) {
    for (const Json& color : colors.Members()) _colors.try_emplace(color.Key(), color);
}

Color Palette::Read(const Json& color) const {
    const Json* current = &color;
    for (size_t hops = 0; !current->AsString().starts_with('#'); ++hops) {
        // Bounds the walk, since "red" defined as "red" would go round for ever. Three own names
        // allow five lookups.
        current->Check(hops <= _colors.size() + 1, "the colour is defined by itself");
        const std::string& name = current->AsString();
        const auto own = _colors.find(name);
        // The own names come first at every hop, so a shared colour defined by name can end in one
        // of the model's.
        const Json* next = own != _colors.end() ? &own->second : World::Get<CommonPalette>().Colors.Find(name);
        if (!next) current->Fail(fmt::format("no colour is named '{}'", name));
        current = next;
    }
    return current->As<Color>();
}

}  // namespace engine
