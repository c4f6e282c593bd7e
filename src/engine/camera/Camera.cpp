/*
 * Builds the view and projection for rendering and converts between world and screen. Enabled
 * cameras are kept in a shared list, from which Main picks. The conversions go through HalfSizeAt,
 * which handles both kinds of projection.
 */
#include "engine/camera/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Enabled.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

float ScreenAspect() {
    const Vec2 size(Screen::Get().Size());
    return size.x / size.y;
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Enabled<Camera>::All();
    // Searched from the back, so of several main cameras the last in the list wins.
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return camera->_settings.IsMain; });
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::OnEnable() {
    Enabled<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Enabled<Camera>::Remove(*this);
}

View Camera::ViewFor(float aspect) const {
    const SceneObject& object = Object();
    const std::optional<float> half = _settings.OrthographicSize;
    const Mat4 projection =
        half ? glm::ortho(-*half * aspect, *half * aspect, -*half, *half, _settings.Near, _settings.Far)
             : glm::perspective(glm::radians(_settings.FieldOfView), aspect, _settings.Near, _settings.Far);
    // The inverse of the camera's placement: the position is subtracted first, then the rotation
    // undone. The conjugate is the inverse only for a rotation of unit length.
    const Mat4 toCamera = glm::translate(glm::mat4_cast(glm::conjugate(object.Rotation())), -object.Position());
    return {projection * toCamera, object.Position(), object.Right(), object.Up(), object.Forward(), half.has_value()};
}

Frustum Camera::GetFrustum() const {
    return Frustum(ViewFor(ScreenAspect()).ViewProjection);
}

// An orthographic view is equally large at any depth. In perspective it grows: 90 degrees at depth
// 10 gives a half height of 10.
Vec2 Camera::HalfSizeAt(float depth) const {
    const float height = _settings.OrthographicSize.value_or(std::tan(glm::radians(_settings.FieldOfView) / 2) * depth);
    return {height * ScreenAspect(), height};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // Keeps a point level with the camera from dividing by zero. Behind the camera the depth stays
    // negative, which callers can tell from the z returned.
    const Vec2 half = HalfSizeAt(std::abs(local.z) < 1e-5f ? 1e-5f : local.z);
    return {(Vec2(local) / half + 1.f) / 2.f * Vec2(Screen::Get().Size()), local.z};
}

// Undoes WorldToScreen, with z as the depth along the view. At 0 in perspective every point falls
// on the camera itself.
Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const Vec2 across = (Vec2(point) / Vec2(Screen::Get().Size()) * 2.f - 1.f) * HalfSizeAt(point.z);
    return Object().Position() + Object().Rotation() * Vec3(across, point.z);
}

}  // namespace engine
