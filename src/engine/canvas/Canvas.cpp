/*
 * Fits a canvas to the screen through its RectTransform, or places it as a sign by projecting its
 * object through the main camera. ToScreen gives the transform from which the elements below it
 * get their places.
 */
#include "engine/canvas/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/platform/Screen.h"

namespace engine {

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _settings.ReferenceResolution = resolution;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Vec2 room = Screen::Get().Size() / _settings.ReferenceResolution;
    // The tighter side decides: 1080 x 2400 pixels for 720 x 1280 units gives 1.5 and 1.875, so
    // 1.5, and the canvas becomes 720 x 1600 units.
    return std::min(room.x, room.y);
}

void Canvas::FitToScreen() {
    if (IsInWorld()) return;
    RectTransform& rect = RectOf(*this);
    const Vec2 screen = Screen::Get().Size();
    // The position is that of the pivot, so a pivot in the middle lies at half the screen.
    const Vec3 scale(ScaleFactor()), position(screen * rect.Pivot(), 0);
    rect.SetSizeDelta(screen / scale.x);
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
    if (Object().LocalPosition() != position) Object().SetLocalPosition(position);
}

std::optional<Affine> Canvas::ToScreen() const {
    if (!IsInWorld()) return RectOf(*this).ToParent();
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vec3 position = Object().Position();
    const Vec3 origin = camera->WorldToScreen(position);
    // At or behind the camera's plane there is no usable projection.
    if (origin.z <= 0) return {};
    // Projects a point one unit along the camera's right, so the scale follows the distance but
    // not the sign's own rotation.
    const float pixelsPerMetre = camera->WorldToScreen(position + camera->Object().Right()).x - origin.x;
    return Affine{glm::mat2(pixelsPerMetre * Object().WorldScale().x / _settings.UnitsPerMetre), origin};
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
