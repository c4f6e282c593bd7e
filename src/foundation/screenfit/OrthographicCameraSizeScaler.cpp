/*
 * Sets the camera's size one frame after each enabling: a canvas scale of 2 turns 1.45 into 2.9.
 */
#include "foundation/screenfit/OrthographicCameraSizeScaler.h"

#include "engine/camera/Camera.h"

namespace foundation {

Task OrthographicCameraSizeScaler::Resize() {
    co_await NextFrame();
    const float scale = _settings.RootCanvas->Object().LocalScale().y;
    Object().Require<Camera>().SetOrthographicSize(_settings.BaseCameraOrthographicSize * scale);
}

}  // namespace foundation
