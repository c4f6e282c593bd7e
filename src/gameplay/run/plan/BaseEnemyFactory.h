#pragma once

#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/enemies/BaseEnemy.h"
#include "model/plan/GamePlanConfig.h"

namespace gameplay {

/// Makes the enemies of all waves, counts those on screen against the plan's limit, and reuses those left behind.
class BaseEnemyFactory : public Tracked {
public:
    BaseEnemyFactory(ISceneObjectPool& objectPool, const GamePlanConfig& planConfig)
        : _objectPool(objectPool), _spawnLimit(planConfig.SpawnLimit) {}

    static Template TemplateOf(const EntityConfig& config);

    bool IsSpawnLimitReached() const { return _totalEnemiesSpawned >= _spawnLimit; }
    bool CanSpawn() const;
    /// A living enemy that has left the screen, or else an inactive one from the pool. The caller sets it up.
    BaseEnemy& GetEnemy(const EntityConfig& config);

    /// A living enemy is being handed out again: whoever had it must let go.
    Event<IEnemy&> EnemyReused;

private:
    using Enemies = std::vector<Ref<BaseEnemy>>;

    BaseEnemy& CreateEnemy(const EntityConfig& config);
    /// Takes it off both lists, which is where it stays until its renderer reports.
    void Unlist(BaseEnemy& enemy);
    void OnEnemyDied(BaseEnemy& enemy, const Template& source);

    ISceneObjectPool& _objectPool;
    int _spawnLimit;
    int _totalEnemiesSpawned = 0;
    Enemies _visibleEnemies;
    /// In the order in which they left the screen.
    Enemies _invisibleEnemies;
};

}  // namespace gameplay
