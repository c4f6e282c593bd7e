#pragma once

#include "engine/core/Event.h"
#include "engine/core/NamedEnum.h"
#include "foundation/pause/IPauseHandler.h"
#include "gameplay/health/DamageDealerType.h"
#include "gameplay/player/detection/IDetectable.h"
#include "model/entity/Entity.h"

namespace gameplay {

NAMED_ENUM(EnemyType, None = 0, BasicEnemy = 1, EliteEnemy = 2, Boss = 3);

class IEnemy;

/// Who died, and by whose hand.
struct DieArgs {
    IEnemy& Enemy;
    DamageDealerType KilledBy;
};

/// What the game plan sees of a soldier, an enemy car or a boss. Whoever implements it is a component.
class IEnemy : public IPauseHandler, public IDetectable {
public:
    virtual engine::SceneObject& GetSceneObject() const = 0;
    /// The enemy's kind, for kill counts, quests and rewards.
    virtual const EntityConfig& GetEntityConfig() const = 0;
    virtual Entity& GetEntity() const = 0;
    virtual EnemyType GetEnemyType() const = 0;
    /// An ordinary death; without `spawnIo` it leaves no pick-up.
    virtual void KillInstantly(bool spawnIo, DamageDealerType killedBy) = 0;

    Event<const DieArgs&> Died;
    Event<IEnemy&> BecameVisible;
    Event<IEnemy&> BecameInvisible;
};

}  // namespace gameplay
