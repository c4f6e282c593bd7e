#pragma once

#include "gameplay/run/plan/BaseEnemyFactory.h"
#include "gameplay/run/plan/PartMaster.h"

namespace model {
class CountService;
}

namespace gameplay {

class Location;

/// A part of waves. Each entry releases its enemies at an even rate, on a clock that stands still while the game is
/// paused or the part is disabled. The enemies outlive the part, and are still reported when they die.
class BaseEnemiesSpawner final : public PartMaster {
public:
    BaseEnemiesSpawner(PauseService& pauseService, const EnemiesSpawnPartConfig& partConfig, Location& location,
                       SceneObject& playerTransform, CountService& resources, BaseEnemyFactory& baseEnemyFactory,
                       InteractiveObjectsSpawner& interactiveObjectsSpawner);

    Task StartAsync() override;
    void Stop() override;
    void KillLivingEnemies(bool spawnIo, DamageDealerType killedBy) override;

private:
    using Entry = EnemiesSpawnPartConfig::Spawner;

    /// Not to be read during a pause, when it runs ahead.
    float TimeSinceStart() const;
    bool MaySpawn() const { return IsEnabled && !IsPaused(); }
    Task CountDisabledTime();
    /// An error in the loop ends the whole part.
    Task RunEntry(const Entry& entry);
    Task SpawnLoop(const Entry& entry);
    void SpawnUnit(const Entry& entry, int index);
    void Release(IEnemy& enemy);
    void OnUnitDied(const DieArgs& death);

    const EnemiesSpawnPartConfig& _partConfig;
    Ref<Location> _location;
    Ref<SceneObject> _playerTransform;
    CountService& _resources;
    BaseEnemyFactory& _baseEnemyFactory;
    Ref<InteractiveObjectsSpawner> _interactiveObjectsSpawner;
    float _startTime = 0;
    float _disabledDuration = 0;
    bool _isStopped = false;
    std::vector<Ref<IEnemy>> _livingEnemies;
    std::exception_ptr _error;
    TaskScope _spawnLoops;
};

}  // namespace gameplay
