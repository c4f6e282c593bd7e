/*
 * Casts a ray down in each frame from a point shifted along the object's latest motion.
 */
#include "gameplay/enemies/boss/legs/LegRaycast.h"

namespace gameplay {

void LegRaycast::OnEnable() {
    _prevPosition = Object().Position();
    Probe();
}

void LegRaycast::Probe() {
    constexpr float Length = 10;
    const Vec3 position = Object().Position();
    // Motion per frame, not per second: 0.1 units with a factor of 3 shift the ray by 0.3.
    const Vec3 velocity = position - std::exchange(_prevPosition, position);
    const Vec3 origin = position + velocity * _settings.VelocityFactor;
    // Without ground the foot keeps its last aim.
    if (const auto hit = Physics::Raycast(origin, -Axis::Up, Length, _settings.GroundMask)) _hit = *hit;
}

}  // namespace gameplay
