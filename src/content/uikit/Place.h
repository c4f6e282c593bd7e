#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace content {

/// Placements within a parent, in units of the 720 x 1280 design. An offset counts inwards from the edges that the name
/// mentions; along an axis that is centred it counts to the right and upwards.
namespace Place {

inline Placement At(Vec2 anchor, Vec2 size, Vec2 offset = {}) {
    const Vec2 inwards(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    return {anchor, anchor, anchor, offset * inwards, size};
}

inline Placement Center(Vec2 size, Vec2 offset = {}) {
    return At({0.5f, 0.5f}, size, offset);
}
inline Placement Top(Vec2 size, Vec2 offset = {}) {
    return At({0.5f, 1}, size, offset);
}
inline Placement Bottom(Vec2 size, Vec2 offset = {}) {
    return At({0.5f, 0}, size, offset);
}
inline Placement Left(Vec2 size, Vec2 offset = {}) {
    return At({0, 0.5f}, size, offset);
}
inline Placement Right(Vec2 size, Vec2 offset = {}) {
    return At({1, 0.5f}, size, offset);
}
inline Placement TopLeft(Vec2 size, Vec2 offset = {}) {
    return At({0, 1}, size, offset);
}
inline Placement TopRight(Vec2 size, Vec2 offset = {}) {
    return At({1, 1}, size, offset);
}
inline Placement BottomLeft(Vec2 size, Vec2 offset = {}) {
    return At({0, 0}, size, offset);
}
inline Placement BottomRight(Vec2 size, Vec2 offset = {}) {
    return At({1, 0}, size, offset);
}

/// For a child of a row, column or grid.
inline Placement Sized(float width, float height) {
    return Center({width, height});
}

/// Over the whole parent, less the insets: left, bottom, right, top.
inline Placement Fill(const Insets& insets = {}) {
    return Placement::Stretched(insets);
}
inline Placement Fill(float inset) {
    return Fill(Insets::All(inset));
}

/// Across the parent's whole width, less a margin on each side.
inline Placement TopBand(float height, float fromTop = 0, float margin = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -fromTop}, {-2 * margin, height}};
}
inline Placement MiddleBand(float height, float above = 0, float margin = 0) {
    return {{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {0, above}, {-2 * margin, height}};
}
inline Placement BottomBand(float height, float fromBottom = 0, float margin = 0) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, fromBottom}, {-2 * margin, height}};
}

/// The same rectangle, scaling and turning about its middle.
inline Placement PivotedInMiddle(Placement placement) {
    placement.Position += (0.5f - placement.Pivot) * placement.Size;
    placement.Pivot = Vec2(0.5f);
    return placement;
}

}  // namespace Place

}  // namespace content
