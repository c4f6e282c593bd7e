/*
 * Copies the other element's position to its own object on every update.
 */
#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace foundation {

/// Keeps its element on top of another.
class UIPosSynchronizer final : public Component {
public:
    struct Settings {
        Ref<RectTransform> SyncWith;
    };
    explicit UIPosSynchronizer(const Settings& settings) : _syncWith(settings.SyncWith) {}

private:
    void OnUpdate() override {
        // Only the position is copied, not the size. Once the target is gone, the element stays
        // where it was last put.
        if (_syncWith) Object().SetPosition(_syncWith->Object().Position());
    }

    Ref<RectTransform> _syncWith;
};

}  // namespace foundation
