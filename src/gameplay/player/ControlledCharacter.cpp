/*
 * Walks the player at one speed in the joystick's direction, set on the rigidbody in every physics
 * step.
 */
#include "gameplay/player/ControlledCharacter.h"

#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/player/input/IInputService.h"

namespace gameplay {

void ControlledCharacter::Inject(Container& container) {
    PlayerControlledObject::Inject(container);
    _inputService = &container.Resolve<IInputService>();
}

void ControlledCharacter::OnFixedUpdate() {
    // Normalized, so a half-pushed stick walks as fast as a full one.
    const Vec3 velocity = Normalized(VectorOps::To3(_inputService->Direction())) * _settings.MovementSpeed;
    Object().Require<Rigidbody>().SetVelocity(velocity);
    // A standing player keeps the last facing, as zero velocity gives no direction.
    if (velocity != Vec3(0)) Object().SetRotation(LookRotation(velocity));
}

}  // namespace gameplay
