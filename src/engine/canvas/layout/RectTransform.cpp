/*
 * Keeps an element's rectangle and its scene object's local position in step. The object's
 * position is the only record of where the pivot is, and the anchored position is what remains
 * after subtracting the cached _anchorPoint. Changes of anchors, pivot, size or parent end in
 * FollowAnchors, which shifts the object by as much as its anchor point moved and goes on to the
 * children only if the rectangle itself changed.
 */
#include "engine/canvas/layout/RectTransform.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"

namespace engine {

// The position waits as a negated anchor point until OnAttach. FollowAnchors then moves the object
// by point - before: with Position 10 and an anchor point at 50, by 50 - (-10) = 60.
RectTransform::RectTransform(const Placement& placement)
    : _anchorMin(placement.AnchorMin),
      _anchorMax(placement.AnchorMax),
      _pivot(placement.Pivot),
      _sizeDelta(placement.Size),
      _anchorPoint(-placement.Position) {}

Placement RectTransform::GetPlacement() const {
    return {_anchorMin, _anchorMax, _pivot, AnchoredPosition(), _sizeDelta};
}

void RectTransform::SetPlacement(const Placement& placement) {
    _anchorMin = placement.AnchorMin;
    _anchorMax = placement.AnchorMax;
    _pivot = placement.Pivot;
    _sizeDelta = placement.Size;
    // Must come before the position is set, which is measured from the _anchorPoint refreshed
    // here.
    FollowAnchors();
    SetAnchoredPosition(placement.Position);
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(_anchorPoint + position, 0));
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (std::exchange(_sizeDelta, size) != size) FollowAnchors();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Reads the size delta set just above. Offsets 10 and 110 with pivot 0.5 give a size of 100
    // and a position of 60.
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Vec2 RectTransform::Size() const {
    // Only a stretched element depends on its parent's size, so the recursion ends at the first
    // one whose anchors coincide.
    const RectTransform* parent = _anchorMin == _anchorMax ? nullptr : ParentRect();
    return parent ? parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta : _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    SetLength(0, size.x);
    SetLength(1, size.y);
}

void RectTransform::SetLength(int axis, float length) {
    Vec2 size = _sizeDelta;
    // Takes off what the anchors contribute: for a length of 150 between anchors that span 200,
    // the delta becomes -50.
    size[axis] = length - (Size()[axis] - _sizeDelta[axis]);
    SetSizeDelta(size);
}

void RectTransform::SetSlot(int axis, float start, float length) {
    // An element that keeps its slot is left alone, so that it can be shaken or slid about.
    const Vec2 slot(start, length);
    // The slot is remembered even on the early return. The length is compared as well, because
    // SetSizeDelta may have changed it since.
    if (std::exchange(_slots[axis], slot) == slot && _sizeDelta[axis] == length) return;

    Placement placement = GetPlacement();
    placement.AnchorMin[axis] = placement.AnchorMax[axis] = axis == 0 ? 0.f : 1.f;
    // Slots count downwards but y points up. On axis 1 a start of 10, length of 40 and pivot of
    // 0.5 give -10 - 40 + 20 = -30 from the top edge.
    placement.Position[axis] = (axis == 0 ? start : -start - length) + length * _pivot[axis];
    placement.Size[axis] = length;
    SetPlacement(placement);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.f - _pivot)};
}

Affine RectTransform::ToParent() const {
    const SceneObject& object = Object();
    const glm::mat2 turn(glm::mat3_cast(object.LocalRotation()));
    return {{turn[0] * object.LocalScale().x, turn[1] * object.LocalScale().y}, object.LocalPosition()};
}

Affine RectTransform::ToScreen() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->ToScreen() * ToParent() : ToParent();
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::RebuildLayout() {
    World::Get<CanvasSystem>().LayOut();
}

void RectTransform::OnAttach() {
    FollowAnchors();
}

void RectTransform::OnParentChanged(bool keptWorldPlacement) {
    // Slots were measured in the former parent, so the next SetSlot has to place the element
    // afresh.
    _slots = {};
    // Taking over the new anchor point first leaves FollowAnchors no difference to apply, so the
    // object stays put. Otherwise it moves and keeps its anchored position.
    if (keptWorldPlacement) _anchorPoint = CurrentAnchorPoint();
    FollowAnchors();
}

Vec2 RectTransform::CurrentAnchorPoint() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2(0);
}

void RectTransform::FollowAnchors() {
    const Vec2 point = CurrentAnchorPoint();
    if (const Vec2 before = std::exchange(_anchorPoint, point); before != point) {
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(point - before, 0));
    }

    const Rect rect = LocalRect();
    // Children are placed by this rectangle alone, so an unchanged one ends the descent.
    if (std::exchange(_placedRect, rect) == rect) return;
    for (const SceneObject* child : Object().Children()) {
        if (auto* childRect = child->Get<RectTransform>()) childRect->FollowAnchors();
    }
}

RectTransform& RectOf(const SceneObject& object) {
    return object.Require<RectTransform>();
}

}  // namespace engine
