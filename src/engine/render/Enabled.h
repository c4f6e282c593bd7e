#pragma once

#include "engine/core/World.h"

namespace engine {

/// The enabled components of a kind of which there are few, in the order in which they were enabled.
template <class T>
class Enabled : public System {
public:
    static void Add(T& component) { World::Get<Enabled>()._components.push_back(&component); }
    static void Remove(T& component) { std::erase(World::Get<Enabled>()._components, &component); }
    static const std::vector<T*>& All() { return World::Get<Enabled>()._components; }

private:
    std::vector<T*> _components;
};

}  // namespace engine
