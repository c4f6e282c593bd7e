#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/platform/Screen.h"

namespace engine {

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _settings.ReferenceResolution = resolution;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Vec2 room = Screen::Get().Size() / _settings.ReferenceResolution;
    return std::min(room.x, room.y);
}

void Canvas::FitToScreen() {
    if (IsInWorld()) return;
    RectTransform& rect = RectOf(*this);
    const Vec2 screen = Screen::Get().Size();
    const Vec3 scale(ScaleFactor()), position(screen * rect.Pivot(), 0);
    rect.SetSizeDelta(screen / scale.x);
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
    if (Object().LocalPosition() != position) Object().SetLocalPosition(position);
}

std::optional<Affine> Canvas::ToScreen() const {
    if (IsInWorld()) return {};
    return RectOf(*this).ToParent();
}

void Canvas::OnAttach() {
    if (!Object().Get<RectTransform>()) Object().Add<RectTransform>();
    FitToScreen();
}

void Canvas::OnEnable() {
    World::Get<CanvasSystem>().Register(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    World::Get<CanvasSystem>().Unregister(*this);
}

}  // namespace engine
