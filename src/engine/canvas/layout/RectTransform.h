#pragma once

#include "engine/canvas/layout/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where a rectangle lies in its parent. Anchors and pivot are shares, (0, 0) at the bottom left.
struct Placement {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    /// Of the pivot, from the anchors.
    Vec2 Position;
    /// Added to the span between the anchors: the size itself where they coincide.
    Vec2 Size;

    /// Over the whole parent, less the insets.
    static Placement Stretched(const Insets& insets = {}) {
        return {.AnchorMin = Vec2(0),
                .AnchorMax = Vec2(1),
                .Position = (insets.Lower() - insets.Upper()) / 2.f,
                .Size = -insets.Total()};
    }
};

/// The rectangle of a screen element; add it before the element's other components.
/// Its pivot is the object's position, so moving, turning and scaling the object does the same to the element.
/// Under a screen canvas, world positions are screen pixels from the bottom left.
class RectTransform final : public Component {
public:
    using Settings = Placement;
    explicit RectTransform(const Placement& placement = {});

    Placement GetPlacement() const;
    void SetPlacement(const Placement& placement);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Pivot() const { return _pivot; }

    /// The bottom left corner from the lower anchor, and the top right corner from the upper anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Axis 0 is the width, 1 the height.
    void SetLength(int axis, float length);
    /// For layout groups: the rectangle's stretch along an axis, measured from the parent's left or top edge.
    void SetSlot(int axis, float start, float length);

    /// Around the pivot, in the element's own units.
    Rect LocalRect() const;
    Affine ToParent() const;
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().Enclose(LocalRect()); }

    /// Null at the top of the screen elements.
    RectTransform* ParentRect() const;
    /// Runs layout groups and fitters now instead of at the end of the frame.
    void RebuildLayout();

private:
    void OnAttach() override;
    void OnParentChanged(bool keptWorldPlacement) override;

    Vec2 CurrentAnchorPoint() const;
    void FollowAnchors();

    Vec2 _anchorMin;
    Vec2 _anchorMax;
    Vec2 _pivot;
    Vec2 _sizeDelta;
    /// The point of the parent that the object's position was last measured from.
    Vec2 _anchorPoint;
    /// The rectangle that the children were last placed in.
    Rect _placedRect;
    std::array<std::optional<Vec2>, 2> _slots;
};

/// The rectangle of a screen element; throws when the object has none.
RectTransform& RectOf(const SceneObject& object);
inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.Object());
}

}  // namespace engine
