#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace foundation::SceneObjectOps {

/// Stops a routine; one that was never started is ignored.
inline void Stop(TaskHandle& routine) {
    routine.Cancel();
}

/// The box around the enabled colliders of the object and its active children; without any, a point at the origin.
Bounds GetBounds(const SceneObject& object);

}  // namespace foundation::SceneObjectOps
