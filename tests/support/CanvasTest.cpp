/*
 * Plays a finger on a canvas by feeding pointer input and then running frames, so a gesture has
 * been through a frame when its helper returns.
 */
#include "support/CanvasTest.h"

#include "engine/platform/Input.h"

namespace engine {

CanvasTest::CanvasTest() : Root(SceneObject::Create("Canvas")) {
    Root.Add<Canvas>();
}

SceneObject& CanvasTest::Box(SceneObject& parent, Vec2 corner, Vec2 size, std::string name) {
    SceneObject& box = parent.AddChild(std::move(name));
    // Position is the centre, measured from the parent's bottom left: corner (10, 20) with size
    // (100, 40) gives (60, 40).
    box.Add<RectTransform>({.AnchorMin = Vec2(0), .AnchorMax = Vec2(0), .Position = corner + size / 2.f, .Size = size});
    return box;
}

void CanvasTest::Press(Vec2 point) {
    Input::Get().Feed().MovePointer(point);
    Input::Get().Feed().SetPointerDown(true);
    RunFrames(1);
}

void CanvasTest::MoveTo(Vec2 point, int frames) {
    const Vec2 from = Input::Get().Pointer().Position;
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the pointer covers a quarter of the way in each, and the last step lands
        // exactly on the point.
        Input::Get().Feed().MovePointer(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames(1);
    }
}

void CanvasTest::Release() {
    Input::Get().Feed().SetPointerDown(false);
    RunFrames(1);
}

void CanvasTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

}  // namespace engine
