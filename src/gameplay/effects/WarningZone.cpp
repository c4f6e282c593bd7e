/*
 * Sizes and places a pooled object before switching it on, so that it does not show up where it
 * was last used.
 */
#include "gameplay/effects/WarningZone.h"

namespace gameplay {

SceneObject& ShowWarningZone(ISceneObjectPool& pool, const Template& zone, const Vec3& position, float radius) {
    constexpr float Height = 0.2f;
    SceneObject& warning = pool.Get(zone);
    warning.SetLocalScale(radius);
    warning.SetPosition(position + Height * Axis::Up);
    warning.SetActive(true);
    return warning;
}

}  // namespace gameplay
