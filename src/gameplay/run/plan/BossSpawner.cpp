/*
 * Runs a boss part: StartAsync takes the arena from the pool, places it, sets it up and waits for
 * _isOver. Defeat and Stop both set that flag, but the arena goes back to the pool only in
 * OnBossDefeated.
 */
#include "gameplay/run/plan/BossSpawner.h"

#include "gameplay/run/location/Location.h"

namespace gameplay {

BossSpawner::BossSpawner(PauseService& pauseService, const PlanBossPartConfig& partConfig, ISceneObjectPool& objectPool,
                         Location& location, SceneObject& playerTransform)
    : PartMaster(pauseService),
      _partConfig(partConfig),
      _objectPool(objectPool),
      _location(location),
      _playerTransform(playerTransform) {}

Task BossSpawner::StartAsync() {
    // The intro must not play behind a dialog.
    co_await WaitUntil([this] { return _isOver || !IsPaused(); });
    if (_isOver) co_return;

    SceneObject& object = _objectPool.Get(_partConfig.Boss);
    IBossArena& arena = object.Require<IBossArena>();
    _spawnedBossEnvironment = object;
    object.SetParent(nullptr);
    object.SetPosition(_location->GetClosestBossSpawnPoint(_playerTransform->Position()));
    object.SetActive(true);
    // Subscribed before Setup, so that a defeat cannot be missed.
    arena.Defeated.SubscribeOnce(this, &BossSpawner::OnBossDefeated);
    arena.Setup(_partConfig);
    co_await WaitUntil([this] { return _isOver; });
}

void BossSpawner::Stop() {
    // Empty before the arena is placed and after the defeat, when there is no boss to kill.
    if (_spawnedBossEnvironment) {
        _spawnedBossEnvironment->Require<IBossArena>().SpawnedBoss().KillInstantly(false, DamageDealerType::Spawner);
    }
    _isOver = true;
}

void BossSpawner::OnBossDefeated() {
    // Emptied first, so a Stop called by a listener of the report below finds no boss to kill
    // again.
    SceneObject& object = *std::exchange(_spawnedBossEnvironment, nullptr);
    IEnemy& boss = object.Require<IBossArena>().SpawnedBoss();
    _objectPool.Return(object, _partConfig.Boss);
    _isOver = true;
    OnEnemyDied(boss);
}

}  // namespace gameplay
