#pragma once

#include <map>
#include <stdexcept>

#include "engine/core/World.h"

/// Loaded assets, by type and name. Loaders add them at start; templates and other assets look them up.
/// They keep their address for as long as the world lives.
namespace engine::Resources {

template <class T>
struct Shelf : System {
    std::map<std::string, std::unique_ptr<T>, std::less<>> Items;
};

/// Null when there is none.
template <class T>
T* Find(std::string_view name) {
    const auto& items = World::Get<Shelf<std::remove_const_t<T>>>().Items;
    const auto found = items.find(name);
    return found == items.end() ? nullptr : found->second.get();
}

template <class T>
T& Get(std::string_view name) {
    if (T* item = Find<T>(name)) return *item;
    throw std::runtime_error(fmt::format("There is no {} named '{}'", TypeName(typeid(T)), name));
}

template <class T>
T& Add(std::string_view name, std::unique_ptr<T> item) {
    const auto [entry, isNew] = World::Get<Shelf<T>>().Items.emplace(name, std::move(item));
    if (!isNew) throw std::runtime_error(fmt::format("There are two of {} named '{}'", TypeName(typeid(T)), name));
    return *entry->second;
}

/// In the order of their names.
template <class T>
std::vector<T*> All() {
    std::vector<T*> all;
    for (const auto& [name, item] : World::Get<Shelf<std::remove_const_t<T>>>().Items) all.push_back(item.get());
    return all;
}

}  // namespace engine::Resources
