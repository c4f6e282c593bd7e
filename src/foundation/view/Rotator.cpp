/*
 * Turns its targets a little on each update, in proportion to the frame time, so that the speed
 * does not depend on the frame rate.
 */
#include "foundation/view/Rotator.h"

#include "engine/core/Time.h"

namespace foundation {

void Rotator::OnUpdate() {
    if (!IsActive) return;
    const Quat turn = Euler(_settings.Axis * _settings.Speed * Time::DeltaTime());
    for (const Ref<SceneObject>& target : _settings.Targets) {
        if (!target) continue;
        if (_settings.Space == Space::World) {
            // A turn on the left goes about the world's axes, one on the right about the target's
            // own.
            target->SetRotation(turn * target->Rotation());
        } else {
            target->SetLocalRotation(glm::normalize(target->LocalRotation() * turn));
        }
    }
}

}  // namespace foundation
