#pragma once

#include "engine/scene/SceneObject.h"

namespace foundation::DelayedCallback {

/// Runs the callback once after `delay` seconds, unless the linked object is destroyed first.
/// With `independentUpdate` the delay is real time, which goes on while the time scale is 0.
void InvokeDelayed(std::function<void()> callback, float delay, SceneObject& linkedObject,
                   bool independentUpdate = false);

}  // namespace foundation::DelayedCallback
