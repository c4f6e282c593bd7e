#pragma once

#include "gameplay/player/PlayerControlledObject.h"

namespace foundation {
class ISceneObjectPool;
}
namespace model {
struct LevelConfig;
}

namespace gameplay {

class CommonCamera;
class Location;

/// The run's handle on the player. Making it puts the player's car on the location, under the camera.
class PlayerControls : public Tracked {
public:
    PlayerControls(ISceneObjectPool& pool, CommonCamera& camera, const LevelConfig& levelConfig, Location& location);

    PlayerControlledObject& ControlledObject() const { return *_controlledObject; }
    SceneObject& GetObservableTransform() const { return _controlledObject->Transform(); }

private:
    void InitializeControlled(PlayerControlledObject& controlled, CommonCamera& camera, Location& location);

    Ref<PlayerControlledObject> _controlledObject;
};

}  // namespace gameplay
