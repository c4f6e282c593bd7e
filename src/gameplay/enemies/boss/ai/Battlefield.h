#pragma once

#include "engine/scene/Component.h"

namespace gameplay {

/// Keeps the boss on whose object it sits inside the fence, which cannot stop a body that is placed by hand. It also
/// brings back a car that was squeezed through.
class Battlefield final : public Component {
public:
    explicit Battlefield(float bossRadius) : _bossRadius(bossRadius) {}

    /// Closes a rectangle of that size around where the boss stands, until the boss is switched off.
    void Close(Vec2 size, SceneObject& car);
    /// The nearest point where the boss may stand.
    Vec3 Confine(const Vec3& point) const { return Clamp(point, _bossRadius + LaneWidth); }

private:
    /// Left free along the fence, so that the boss can never pin the car against it.
    static constexpr float LaneWidth = 2.5f;

    void OnDisable() override { _car = nullptr; }
    void OnLateUpdate() override;
    Vec3 Clamp(const Vec3& point, float margin) const;

    float _bossRadius;
    Vec3 _centre{0};
    Vec2 _size{0};
    Ref<SceneObject> _car;
};

}  // namespace gameplay
