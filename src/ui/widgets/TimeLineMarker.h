#pragma once

#include "engine/canvas/controls/Slider.h"

namespace ui {

/// Moves a marker from the start of a time line to where its slider reaches that many seconds.
inline void PlaceOnTimeLine(RectTransform& marker, const Slider& slider, float seconds) {
    const float share = slider.MaxValue() > 0 ? seconds / slider.MaxValue() : 1;
    marker.SetAnchoredPosition(marker.AnchoredPosition() + Vec2(share * RectOf(slider).Size().x, 0));
}

}  // namespace ui
