#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/draw/CanvasRenderer.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

/// How far a finger may wander before its touch is a drag, as a share of the screen's width.
constexpr float DragSlop = 0.02f;

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    World::At(Phase::Input).Subscribe(this, &CanvasSystem::RoutePointer);
    World::At(Phase::Presentation).Subscribe(this, &CanvasSystem::LayOut);
    World::At(Phase::DrawCanvas).Subscribe(this, &CanvasSystem::Draw);
}

void CanvasSystem::Unregister(LayoutController& controller) {
    std::erase_if(_controllers,
                  [&](const Ref<LayoutController>& other) { return !other || other.Get() == &controller; });
}

void CanvasSystem::LayOut() {
    // A list cell may ask for a layout while the pass is filling it.
    if (std::exchange(_isLayingOut, true)) return;
    for (Canvas* canvas : _canvases) canvas->FitToScreen();

    std::multimap<int, Ref<LayoutController>> order;
    for (const auto& controller : _controllers) order.emplace(Depth(controller->Object()), controller);

    for (const int axis : {0, 1}) {
        for (auto entry = order.rbegin(); entry != order.rend(); ++entry) {
            if (entry->second) Guarded([&] { entry->second->Measure(axis); });
        }
        for (const auto& entry : order) {
            if (entry.second) Guarded([&] { entry.second->Arrange(axis); });
        }
    }
    _isLayingOut = false;
}

std::vector<Element> CanvasSystem::Elements() const {
    std::multimap<std::pair<bool, int>, const Canvas*> order;
    for (const Canvas* canvas : _canvases)
        order.emplace(std::pair(!canvas->IsInWorld(), canvas->SortingOrder()), canvas);
    std::vector<Element> elements;
    for (const auto& [rank, canvas] : order) CollectElements(*canvas, {Vec2(0), Screen::Get().Size()}, elements);
    return elements;
}

void CanvasSystem::RoutePointer() {
    const Input::PointerState& pointer = Input::Get().Pointer();
    if (pointer.WasPressed) _router.Press(Elements(), pointer.Position, DragSlop * Screen::Get().Size().x);
    if (pointer.IsDown || pointer.WasReleased) _router.Move(pointer.Position);
    if (pointer.WasReleased && !pointer.WasInterrupted) _router.Release(Elements(), pointer.Position);
    // An overlay that captures the input takes the finger away without a release.
    if (!pointer.IsDown) _router.Cancel();
}

void CanvasSystem::Draw() const {
    World::Get<CanvasRenderer>().Draw(Elements());
}

}  // namespace engine
