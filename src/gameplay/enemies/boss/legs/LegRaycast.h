#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace gameplay {

/// Finds the ground for one foot, a little ahead of where its object is going.
class LegRaycast final : public Component {
public:
    struct Settings {
        LayerMask GroundMask;
        /// How far ahead, in frames of motion.
        float VelocityFactor = 0;
    };
    explicit LegRaycast(Settings settings) : _settings(settings) {}

    const Vec3& Position() const { return _hit.Point; }
    const Vec3& Normal() const { return _hit.Normal; }

private:
    void OnEnable() override;
    void OnUpdate() override { Probe(); }
    void Probe();

    Settings _settings;
    CastHit _hit;
    Vec3 _prevPosition{0};
};

}  // namespace gameplay
