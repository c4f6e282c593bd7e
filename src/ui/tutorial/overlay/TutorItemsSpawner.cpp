/*
 * Builds hints from templates under marked places and keeps a record of each, with its requester
 * and position, for finding and destroying it later. `SpawningObject` sits at the root of each
 * hint and hands out its parts by key.
 */
#include "ui/tutorial/overlay/TutorItemsSpawner.h"

namespace ui {

Component& SpawningObject::GetInternalObject(std::string_view key) const {
    const auto found = std::ranges::find(_settings.InternalObjects, key, &Item::Key);
    if (found == _settings.InternalObjects.end()) throw std::out_of_range(fmt::format("The hint has no '{}'", key));
    return *found->Component;
}

std::vector<Ref<Component>> SpawningObject::GetAllInternalObjects() const {
    std::vector<Ref<Component>> components;
    for (const Item& item : _settings.InternalObjects) components.push_back(item.Component);
    return components;
}

SpawningObject& TutorItemsSpawner::SpawnItem(TutorSpawnItemId id, std::string requesterId, PositionId positionId) {
    const auto item = std::ranges::find(_items, id, &Item::Id);
    if (item == _items.end()) throw std::out_of_range("There is no hint " + EnumName(id));
    // A missing place or a template without a `SpawningObject` throws here, before anything is
    // recorded.
    auto& hint = item->ObjectTemplate.Embed(GetSpawnPosition(positionId)).Require<SpawningObject>();
    _currentlySpawnedItems.push_back({id, positionId, hint, std::move(requesterId)});
    return hint;
}

void TutorItemsSpawner::DestroyItem(TutorSpawnItemId id, std::string_view requesterId, PositionId positionId) {
    const auto matches = [&](const SpawnedItemData& item) {
        // Looser than `GetItem`, which wants both to match: if one requester has the same hint in
        // two places, naming either place destroys both.
        return item.Id == id && (item.PositionId == positionId || item.RequesterId == requesterId);
    };
    for (const SpawnedItemData& item : _currentlySpawnedItems) {
        // The reference may be empty by now; such a record is only erased below.
        if (matches(item) && item.Object) item.Object->Object().Destroy();
    }
    std::erase_if(_currentlySpawnedItems, matches);
}

SpawningObject& TutorItemsSpawner::GetItem(TutorSpawnItemId id, std::string_view requesterId,
                                           PositionId positionId) const {
    for (const SpawnedItemData& item : _currentlySpawnedItems) {
        // Nothing prevents the same hint from being spawned twice for one requester and place; the
        // earliest record wins.
        if (item.Id == id && item.PositionId == positionId && item.RequesterId == requesterId) return *item.Object;
    }
    throw std::invalid_argument(fmt::format("{} has no hint {} there", requesterId, EnumName(id)));
}

SceneObject& TutorItemsSpawner::GetSpawnPosition(PositionId positionId) {
    const TutorSpawnPosition* position = TutorSpawnPosition::Find(positionId);
    if (!position) throw std::out_of_range("There is no place for hints named " + EnumName(positionId));
    return position->Object();
}

}  // namespace ui
