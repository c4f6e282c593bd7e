#pragma once

#include "engine/scene/Component.h"

namespace kit {

/// Gives the canvas on its object a reference height that grows on screens taller than 16:9.
class UIResizer final : public Component {
public:
    static constexpr float BaseCanvasWidth = 720;
    static constexpr float BaseCanvasHeight = 1280;
    static constexpr float BaseScreenRatio = 1.7777778f;

    /// `onComplete` runs with the next tweens, and may be empty.
    void SetupCanvas(std::function<void()> onComplete = {});

private:
    void OnCreate() override;
};

}  // namespace kit
