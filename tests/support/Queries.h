#pragma once

#include <iosfwd>

#include "engine/core/World.h"
#include "engine/scene/SceneGraph.h"

/// Every component of this type in the world, also those in a pool.
template <class T>
std::vector<T*> FindAll() {
    return engine::World::Get<engine::SceneGraph>().FindAll<T>();
}

template <class T>
std::vector<T*> FindActive() {
    std::vector<T*> found = FindAll<T>();
    std::erase_if(found, [](const T* component) { return !component->IsActiveAndEnabled(); });
    return found;
}

/// The texts that are on the screen.
std::vector<std::string> Texts();
/// Those within that object, such as a dialog.
std::vector<std::string> Texts(const engine::SceneObject& within);

/// A picture as it is drawn, with what its groups do to it.
struct ShownPicture {
    std::string Sprite;
    float Alpha = 1;
    bool operator==(const ShownPicture&) const = default;
};
void PrintTo(const ShownPicture& picture, std::ostream* out);

/// The pictures on the screen within that object, from the back to the front.
std::vector<ShownPicture> Pictures(const engine::SceneObject& within);
/// Only their sprites.
std::vector<std::string> Sprites(const engine::SceneObject& within);

/// Expects every text on the screen to be translated and to fit.
void ExpectReadable();
void ExpectReadableInEveryLanguage();
