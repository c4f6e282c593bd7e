#include "gameplay/enemies/boss/ai/Battlefield.h"

namespace gameplay {

namespace {

/// Less than half a car's width, so that the fence itself stops a car first.
constexpr float CarMargin = 0.5f;

void Keep(SceneObject& object, const Vec3& allowed) {
    if (object.Position() != allowed) object.SetPosition(allowed);
}

}  // namespace

void Battlefield::Close(Vec2 size, SceneObject& car) {
    _centre = Object().Position();
    _size = size;
    _car = car;
}

void Battlefield::OnLateUpdate() {
    if (!_car) return;
    Keep(Object(), Confine(Object().Position()));
    Keep(*_car, Clamp(_car->Position(), CarMargin));
}

Vec3 Battlefield::Clamp(const Vec3& point, float margin) const {
    const Vec2 reach = glm::max(_size / 2.f - margin, 0.f);
    return {std::clamp(point.x, _centre.x - reach.x, _centre.x + reach.x), point.y,
            std::clamp(point.z, _centre.z - reach.y, _centre.z + reach.y)};
}

}  // namespace gameplay
