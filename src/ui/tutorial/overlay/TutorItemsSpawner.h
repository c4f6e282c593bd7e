#pragma once

#include "engine/scene/Template.h"
#include "ui/tutorial/overlay/TutorMarkers.h"

namespace ui {

NAMED_ENUM(TutorSpawnItemId, None = 0, ControlsFinger, StartTrashBarrels);

/// The root of a hint, which gives out its parts by name.
class SpawningObject final : public Component {
public:
    struct Item {
        std::string Key;
        Ref<engine::Component> Component;
    };
    struct Settings {
        std::vector<Item> InternalObjects;
    };
    explicit SpawningObject(Settings settings) : _settings(std::move(settings)) {}

    /// Throws when there is none.
    Component& GetInternalObject(std::string_view key) const;
    std::vector<Ref<Component>> GetAllInternalObjects() const;

private:
    Settings _settings;
};

/// Puts hints at marked places and takes them away again. Every lookup throws when it finds nothing.
class TutorItemsSpawner {
public:
    struct Item {
        TutorSpawnItemId Id = TutorSpawnItemId::None;
        Template ObjectTemplate;
    };
    explicit TutorItemsSpawner(std::vector<Item> items) : _items(std::move(items)) {}

    SpawningObject& SpawnItem(TutorSpawnItemId id, std::string requesterId, PositionId positionId);
    /// Destroys the hints of that id which have either that requester or that position.
    void DestroyItem(TutorSpawnItemId id, std::string_view requesterId, PositionId positionId);
    SpawningObject& GetItem(TutorSpawnItemId id, std::string_view requesterId, PositionId positionId) const;
    static SceneObject& GetSpawnPosition(PositionId positionId);

private:
    struct SpawnedItemData {
        TutorSpawnItemId Id;
        ui::PositionId PositionId;
        Ref<SpawningObject> Object;
        std::string RequesterId;
    };

    std::vector<Item> _items;
    std::vector<SpawnedItemData> _currentlySpawnedItems;
};

}  // namespace ui
