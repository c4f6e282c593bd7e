#include "ui/widgets/ScrollIndicator.h"

namespace ui {

void ScrollIndicator::OnLateUpdate() {
    const float view = RectOf(*_settings.View).Size().y;
    const float content = _settings.View->Content().Size().y;
    // Less than a unit over is the rounding of a layout, not a list to scroll.
    const bool overflows = content > view + 1;
    SceneObject& track = _settings.Track->Object();
    if (track.IsActiveSelf() != overflows) track.SetActive(overflows);
    if (!overflows) return;

    const float shown = view / content;
    const float bottom = (1 - shown) * std::clamp(_settings.View->NormalizedPosition().y, 0.f, 1.f);
    _settings.Thumb->SetPlacement({.AnchorMin = {0, bottom}, .AnchorMax = {1, bottom + shown}});
}

}  // namespace ui
