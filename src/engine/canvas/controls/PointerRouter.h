#pragma once

#include "engine/canvas/Elements.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/controls/ScrollView.h"

namespace engine {

/// Follows one touch from press to release, and tells the control or the scroll view that it belongs to.
class PointerRouter {
public:
    /// `slop` is how many pixels the finger may wander before the touch becomes a drag.
    void Press(std::span<const Element> elements, Vec2 position, float slop);
    void Move(Vec2 position);
    void Release(std::span<const Element> elements, Vec2 position);
    /// Ends the touch without a click.
    void Cancel();

private:
    void TryBeginDrag(Vec2 position);
    /// Ends the press without a click.
    void LetGo();

    Vec2 _start;
    float _slop = 0;
    Ref<Control> _pressed;
    /// Where the control was pressed, in its own units.
    Vec2 _pressedSpot;
    /// The views around the touched element, innermost first, until the touch has become a drag.
    std::vector<Ref<ScrollView>> _views;
    Ref<ScrollView> _dragged;
};

}  // namespace engine
