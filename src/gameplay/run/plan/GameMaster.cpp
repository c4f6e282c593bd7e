/*
 * Turns each part config into a PartMaster and awaits them in plan order, firing a signal at the
 * start and end of each. Ended parts stay in _activatedParts, so enemies that survive their part
 * can still be killed through it and still reach OnEnemyDead. The wave parts share one enemy
 * factory, and with it one spawn limit.
 */
#include "gameplay/run/plan/GameMaster.h"

#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/location/Location.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"
#include "gameplay/run/plan/BaseEnemiesSpawner.h"
#include "gameplay/run/plan/BossSpawner.h"
#include "model/counters/CountService.h"

namespace gameplay {

GameMaster::GameMaster(const GamePlanConfig& planConfig, ISceneObjectPool& objectPool, PauseService& pauseService,
                       PlayerControls& player, CountService& resources, Location& location,
                       InteractiveObjectsSpawner& interactiveObjectsSpawner, ISignalBusService& signalBusService)
    : _planConfig(planConfig),
      _objectPool(objectPool),
      _pauseService(pauseService),
      _playerTransform(player.GetObservableTransform()),
      _resources(resources),
      _location(location),
      _interactiveObjectsSpawner(interactiveObjectsSpawner),
      _signalBusService(signalBusService),
      _baseEnemyFactory(objectPool, planConfig) {
    _plan.Run(RunPlan());
}

GameMaster::~GameMaster() = default;

void GameMaster::SetSpawnActive(bool isActive) {
    // Kept as well as passed on, because RunPart copies it to parts made later.
    _isSpawnActive = isActive;
    for (const auto& part : _activatedParts) part->IsEnabled = isActive;
}

void GameMaster::KillLivingBaseEnemies(bool spawnIo, DamageDealerType killedBy) {
    for (const auto& part : _activatedParts) part->KillLivingEnemies(spawnIo, killedBy);
}

void GameMaster::GoToNextPart() {
    // Only the last part can be running. Before the first one is made there is nothing to stop.
    if (!_activatedParts.empty()) _activatedParts.back()->Stop();
}

void GameMaster::ForceStop() {
    // Dispose only takes the parts off the pause service; their enemies are left alive.
    for (const auto& part : _activatedParts) part->Dispose();
    _plan.Cancel();
}

Task GameMaster::RunPlan() {
    co_await NextFrame();
    // A failing part throws out of this loop, so the later parts and AllPartsEnded are skipped.
    for (const auto& config : _planConfig.Parts) co_await RunPart(*config);
    AllPartsEnded.Raise();
}

Task GameMaster::RunPart(const PlanPartConfig& config) {
    auto [master, type] = CreatePart(config);
    // The reference stays good after the move below, since the part itself lies on the heap.
    PartMaster& part = *master;
    _signalBusService.Fire(OnPartChangeStatus{PartStatus::Start, &part, type, &config});
    _activatedParts.push_back(std::move(master));
    part.EnemyDead.Subscribe(this, &GameMaster::OnEnemyDead);
    part.IsEnabled = _isSpawnActive;
    // A part that starts during a pause was not there to be told of it.
    part.SetPaused(_pauseService.IsPaused());

    co_await part.StartAsync();

    // Reached after Stop too, so a part skipped by GoToNextPart still counts as a wave. A
    // cancelled plan does not get here.
    _signalBusService.Fire(OnPartChangeStatus{PartStatus::End, &part, type, &config});
    _resources.Get(CountableItemId::LocationWave).Append(1, CountableChangerId::Wave, false);
}

GameMaster::Part GameMaster::CreatePart(const PlanPartConfig& config) {
    if (const auto* waves = dynamic_cast<const EnemiesSpawnPartConfig*>(&config)) {
        return {std::make_unique<BaseEnemiesSpawner>(_pauseService, *waves, *_location, *_playerTransform, _resources,
                                                     _baseEnemyFactory, *_interactiveObjectsSpawner),
                PartType::BaseFight};
    }
    if (const auto* boss = dynamic_cast<const PlanBossPartConfig*>(&config)) {
        return {std::make_unique<BossSpawner>(_pauseService, *boss, _objectPool, *_location, *_playerTransform),
                PartType::BossFight};
    }
    throw std::runtime_error("Unknown plan part config");
}

void GameMaster::OnEnemyDead(IEnemy& enemy) {
    const EntityConfig* config = &enemy.GetEntityConfig();
    _signalBusService.Fire(OnEnemyDiedSignal{enemy.GetEnemyType(), enemy.GetSceneObject().Position()});
    // Kinds are told apart by the address of their config: deaths of A, B and A give A 2 and B 1.
    const auto counted = std::ranges::find(_diedEnemies, config, &DeathCount::Config);
    if (counted == _diedEnemies.end()) {
        _diedEnemies.push_back({config, 1});
    } else {
        ++counted->Count;
    }
}

}  // namespace gameplay
