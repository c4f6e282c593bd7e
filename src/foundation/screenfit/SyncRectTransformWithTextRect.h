#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Gives its rectangle the size of the text on its object, a frame after it starts.
class SyncRectTransformWithTextRect final : public Component {
private:
    void OnStart() override { StartRoutine(Sync()); }
    Task Sync();
};

}  // namespace foundation
