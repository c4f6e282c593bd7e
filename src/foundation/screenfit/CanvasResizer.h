#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Gives the canvas on its object more reference height on screens taller than 16:9.
class CanvasResizer : public Component {
public:
    static constexpr float BaseCanvasWidth = 720;
    static constexpr float BaseCanvasHeight = 1280;
    static constexpr float BaseScreenRatio = 1.7777778f;

    void SetupCanvas();

private:
    void OnCreate() override;
};

}  // namespace foundation
