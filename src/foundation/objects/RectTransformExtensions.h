#pragma once

#include "engine/canvas/layout/RectTransform.h"

/// Sets a rectangle's edges, each measured inwards from its anchor.
namespace foundation::RectTransformExtensions {

/// Makes it fill its parent.
inline void Stretch(RectTransform& rect) {
    rect.SetPlacement({.AnchorMin = Vec2(0), .AnchorMax = Vec2(1), .Pivot = rect.Pivot()});
}

inline void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

inline void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

inline void SetRight(RectTransform& rect, float right) {
    rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

inline void SetTop(RectTransform& rect, float top) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top});
}

}  // namespace foundation::RectTransformExtensions
