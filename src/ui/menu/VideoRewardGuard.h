#pragma once

#include "engine/scene/Component.h"

namespace ui {

/// Stops taps between the end of a video and its reward. In that moment the player could ask for the same offer again,
/// or start a run and have the chest open over it.
class VideoRewardGuard final : public Component {
public:
    explicit VideoRewardGuard(SceneObject& blocker) : _blocker(blocker) {}

private:
    void Inject(Container& container) override;
    void OnCreate() override { _blocker->SetActive(false); }
    Task Block();

    Ref<SceneObject> _blocker;
    TaskScope _blocking{this};
};

}  // namespace ui
