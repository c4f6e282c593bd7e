/*
 * Converts the screen's safe area into canvas units and applies it to the rectangle. The settings
 * choose which lifecycle moment applies it first, while a resize applies it in any case. The scale
 * last used is shared through the World.
 */
#include "foundation/screenfit/SafeArea.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"

namespace foundation {

namespace {

struct LastApplied : System {
    float ScaleFactor = 1;
};

}  // namespace

float SafeArea::ScaleFactor() {
    return World::Get<LastApplied>().ScaleFactor;
}

void SafeArea::SetSafeArea() {
    const auto* canvas = Object().GetInParent<Canvas>();
    // Without a canvas above it, the rectangle and the shared scale stay as they were.
    if (!canvas) return;
    const float scale = World::Get<LastApplied>().ScaleFactor = canvas->ScaleFactor();
    const auto [left, bottom, right, top] = Screen::Get().SafeInsets;
    // On a 1080 by 2400 screen with insets of 60 below and 120 above, a scale of 1.5 gives
    // position (0, 40) and size (720, 1480).
    const Rect area = Rect{Vec2(0), Screen::Get().Size()}.Shrunk({left, bottom, right, top});
    RectOf(*this).SetAnchoredPosition(area.Min / scale);
    RectOf(*this).SetSizeDelta(area.Size() / scale);
}

void SafeArea::OnCreate() {
    Screen::Get().Resized.Subscribe(this, &SafeArea::SetSafeArea);
    ApplyAt(ApplyOn::WhenCreated);
}

void SafeArea::ApplyAt(ApplyOn moment) {
    if (moment == _applyOn) SetSafeArea();
}

}  // namespace foundation
