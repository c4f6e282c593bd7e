#include "gameplay/player/PlayerControlledObject.h"

#include "engine/di/Container.h"
#include "model/equipment/EquipmentService.h"

namespace gameplay {

void PlayerControlledObject::Inject(Container& container) {
    _entity = std::make_unique<Entity>(container.Resolve<const EntityConfig>(), container.Resolve<EquipmentService>());
}

}  // namespace gameplay
