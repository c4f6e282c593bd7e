#pragma once

#include "engine/canvas/layout/RectTransform.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class Control;
class Graphic;
class ScrollView;

/// An active element as it lies on the screen at one moment, with what its ancestors do to it.
struct Element {
    SceneObject* Object = nullptr;
    /// Null where the object has none; a disabled graphic or control counts as none.
    const Graphic* Picture = nullptr;
    const Control* Input = nullptr;
    const ScrollView* Scroll = nullptr;

    Rect Area;
    Affine ToScreen;
    Rect Clip;
    /// Brightness and alpha.
    Color Shade;
    bool BlocksRaycasts = true;
    /// The cut-out above it, if any.
    const RectTransform* Hole = nullptr;

    Rect VisibleRect() const { return ToScreen.Enclose(Area).Intersection(Clip); }
    bool IsVisible() const;
    bool CatchesTapAt(Vec2 point) const;
};

/// Appends the canvas's elements that show or catch something, in drawing order.
void CollectElements(const Canvas& canvas, const Rect& screen, std::vector<Element>& elements);

/// The object of the topmost element that catches a tap there, or null.
SceneObject* Raycast(std::span<const Element> elements, Vec2 point);

/// The control that a tap there presses, or null.
Control* ControlAt(std::span<const Element> elements, Vec2 point);

}  // namespace engine
