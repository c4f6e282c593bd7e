#pragma once

#include "engine/canvas/controls/PointerRouter.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/World.h"

namespace engine {

/// Lays out the enabled canvases, feeds them the pointer and has them drawn.
class CanvasSystem final : public System {
public:
    CanvasSystem();

    void Register(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Unregister(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Register(LayoutController& controller) { _controllers.emplace_back(controller); }
    void Unregister(LayoutController& controller);

    /// Runs by itself at the end of every frame.
    void LayOut();
    /// Everything on the screen now, from the back to the front. Valid until the scene changes.
    std::vector<Element> Elements() const;

private:
    void RoutePointer();
    void Draw() const;

    std::vector<Canvas*> _canvases;
    std::vector<Ref<LayoutController>> _controllers;
    PointerRouter _router;
    bool _isLayingOut = false;
};

}  // namespace engine
