#pragma once

#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/run/plan/IBossArena.h"
#include "gameplay/run/plan/PartMaster.h"

namespace gameplay {

class Location;

/// A boss part: places the arena near the player and lasts until the boss is defeated.
class BossSpawner final : public PartMaster {
public:
    BossSpawner(PauseService& pauseService, const PlanBossPartConfig& partConfig, ISceneObjectPool& objectPool,
                Location& location, SceneObject& playerTransform);

    Task StartAsync() override;
    void Stop() override;

private:
    void OnBossDefeated();

    const PlanBossPartConfig& _partConfig;
    ISceneObjectPool& _objectPool;
    Ref<Location> _location;
    Ref<SceneObject> _playerTransform;
    /// Empty again once the boss is defeated.
    Ref<SceneObject> _spawnedBossEnvironment;
    bool _isOver = false;
};

}  // namespace gameplay
