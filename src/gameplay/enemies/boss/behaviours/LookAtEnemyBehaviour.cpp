/*
 * Turns the boss towards the car's current position every frame, in a loop that only stopping the
 * routine ends.
 */
#include "gameplay/enemies/boss/behaviours/LookAtEnemyBehaviour.h"

#include "gameplay/enemies/movement/IMovementController.h"

namespace gameplay {

Task LookAtEnemyBehaviour::Look() {
    while (true) {
        Object().Require<IMovementController>().Look(LevelWayTo(EnemyTransform().Position()));
        co_await NextFrame();
    }
}

}  // namespace gameplay
