/*
 * Shifts the object by the velocity times PauseService's DeltaTime and can face it the way it
 * goes; the rotation is set outright, without a turning speed.
 */
#include "gameplay/enemies/movement/SimpleMovement.h"

#include "engine/di/Container.h"

namespace gameplay {

void SimpleMovement::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
}

void SimpleMovement::Move(const Vec3& velocity, bool lookForward) {
    Object().SetPosition(Object().Position() + velocity * _pauseService->DeltaTime());
    if (lookForward) Look(velocity);
}

void SimpleMovement::Look(const Vec3& direction) {
    Object().SetRotation(LookRotation(direction));
}

}  // namespace gameplay
