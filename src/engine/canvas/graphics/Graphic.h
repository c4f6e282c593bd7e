#pragma once

#include "engine/canvas/layout/RectTransform.h"
#include "engine/math/Color.h"

namespace engine {

class Painter;

/// Something drawn in an element's rectangle. An object has at most one; children are drawn over it, in their order.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// A target catches the taps on it, even when transparent, and passes them to the nearest control above it in the
    /// hierarchy. A control's own rectangle needs no target.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    /// Whether it hides everything behind its rectangle.
    virtual bool IsOpaque() const { return false; }
    virtual void Paint(const Painter& painter, const Rect& area) const = 0;

protected:
    Graphic(Color color, bool isRaycastTarget) : _color(color), _isRaycastTarget(isRaycastTarget) {}

private:
    Color _color;
    bool _isRaycastTarget;
};

}  // namespace engine
