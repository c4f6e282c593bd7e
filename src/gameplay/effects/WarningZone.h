#pragma once

#include "foundation/pool/ISceneObjectPool.h"

namespace gameplay {

/// Takes a round warning from the pool and lays it on the ground. The caller gives it back.
SceneObject& ShowWarningZone(ISceneObjectPool& pool, const Template& zone, const Vec3& position, float radius);

}  // namespace gameplay
