/*
 * Copies the main camera's forward direction on each update; without a main camera the rotation
 * stays as it was.
 */
#include "foundation/view/ForwardToCameraRotator.h"

#include "engine/camera/Camera.h"

namespace foundation {

void ForwardToCameraRotator::OnUpdate() {
    if (const Camera* camera = Camera::Main()) Object().SetRotation(LookRotation(camera->Object().Forward()));
}

}  // namespace foundation
