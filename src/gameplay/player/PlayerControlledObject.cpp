/*
 * Builds the entity and the reward handler of one run from the container. A derived class that
 * overrides Inject must call this one before it touches CurrentEntity or InRaceRewardHandler, as
 * both dereference what is made here.
 */
#include "gameplay/player/PlayerControlledObject.h"

#include "engine/di/Container.h"
#include "foundation/scenes/SceneLoadService.h"
#include "gameplay/run/cards/InRaceRewardHandler.h"
#include "model/equipment/EquipmentService.h"
#include "model/levels/LevelConfig.h"

namespace gameplay {

// Defined here because the header only declares InRaceRewardHandler, and its unique_ptr needs the
// full type to destroy it.
PlayerControlledObject::PlayerControlledObject() = default;
PlayerControlledObject::~PlayerControlledObject() = default;

void PlayerControlledObject::Inject(Container& container) {
    // The entity comes first, since the handler below is given it; as the earlier member it is
    // also destroyed after the handler.
    _entity = std::make_unique<Entity>(container.Resolve<const EntityConfig>(), container.Resolve<EquipmentService>());
    _inRaceRewardHandler = std::make_unique<gameplay::InRaceRewardHandler>(
        *this, container.Resolve<CountService>(), container.Resolve<IDialogService>(), *_entity,
        container.Resolve<LevelConfig>().RewardHandlerConfig, container.Resolve<PauseService>());
    // A dialog outlives its scene, so none may open once the run is being left.
    container.Resolve<SceneLoadService>().LoadSceneRequestReceived.Subscribe(_inRaceRewardHandler.get(),
                                                                             &gameplay::InRaceRewardHandler::Stop);
}

}  // namespace gameplay
