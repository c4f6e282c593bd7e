/*
 * Moves a virtual camera's own object towards its followed target and turns it to its look target,
 * whenever CameraBrain calls Track.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/math/Damping.h"
#include "engine/render/Enabled.h"

namespace engine {

void VirtualCamera::SetFollow(Ref<SceneObject> target) {
    _settings.Follow = target;
    _dampedPosition.reset();
}

void VirtualCamera::OnEnable() {
    _dampedPosition.reset();
    Enabled<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() {
    Enabled<VirtualCamera>::Remove(*this);
}

void VirtualCamera::Track(float deltaTime) {
    if (_settings.Follow) {
        const Vec3 goal = _settings.Follow->Position() + _settings.FollowOffset;
        // Without a damped position, as after OnEnable or SetFollow, the goal stands in for it and
        // the camera lands there at once.
        _dampedPosition = Lerp(_dampedPosition.value_or(goal), goal, DampedShare(_settings.Damping, deltaTime));
        Object().SetPosition(*_dampedPosition);
    }
    // Comes after the move, so that it aims from the new position.
    if (_settings.LookAt) Object().LookAt(_settings.LookAt->Position() + _settings.LookAtOffset);
}

}  // namespace engine
