#pragma once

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
/// Expects every text on the screen to be translated and to fit.
void ExpectReadable();
void ExpectReadableInEveryLanguage();
