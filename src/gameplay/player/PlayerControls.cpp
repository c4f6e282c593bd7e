/*
 * Takes the player's object out of the pool, puts it at the location's starting point, has the
 * camera follow it and then makes itself known to the location, all within the constructor.
 */
#include "gameplay/player/PlayerControls.h"

#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/player/CommonCamera.h"
#include "gameplay/run/location/Location.h"
#include "model/levels/LevelConfig.h"

namespace gameplay {

PlayerControls::PlayerControls(ISceneObjectPool& pool, CommonCamera& camera, const LevelConfig& levelConfig,
                               Location& location) {
    InitializeControlled(pool.Get<PlayerControlledObject>(levelConfig.InitialControlled), camera, location);
    // Comes last, so the location never gets a handle whose ControlledObject is still empty.
    location.SetPlayerControls(this);
}

void PlayerControls::InitializeControlled(PlayerControlledObject& controlled, CommonCamera& camera,
                                          Location& location) {
    // Set before the rest, as GetObservableTransform reads it for the camera.
    _controlledObject = controlled;
    // Placed first, so that an ability that starts with the car starts in the right place.
    SceneObject& player = _controlledObject->Object();
    player.SetParent(nullptr);
    player.SetPosition(location.GetPlayerInitialPoint());
    player.SetActive(true);
    camera.SetFollow(GetObservableTransform());
}

}  // namespace gameplay
