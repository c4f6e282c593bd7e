#pragma once

#include "engine/canvas/Canvas.h"
#include "support/EngineTest.h"

namespace engine {

MATCHER_P(IsAt, expected, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(expected)) < 0.05f;
}

/// A world with one canvas over a 720 x 1280 screen, and a finger. Points are pixels from the bottom left.
class CanvasTest : public EngineTest {
protected:
    CanvasTest();

    /// An element with its bottom left corner there in its parent.
    static SceneObject& Box(SceneObject& parent, Vec2 corner, Vec2 size, std::string name = "Box");

    void Press(Vec2 point);
    void MoveTo(Vec2 point, int frames = 1);
    void Release();
    void Tap(Vec2 point);

    SceneObject& Root;
};

}  // namespace engine
