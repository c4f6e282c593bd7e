/*
 * Spawns one part's enemies: StartAsync waits out a pause, marks the start time, then runs a loop
 * for each config entry side by side and ends when all have. The loops work out from
 * TimeSinceStart how many units are due, and SpawnUnit takes them from the shared factory and
 * lists them. An enemy leaves the list on its death or when the factory hands it out again. The
 * loops run in a member scope of their own, so Stop, an error or a cancelled StartAsync has to
 * cancel it.
 */
#include "gameplay/run/plan/BaseEnemiesSpawner.h"

#include "engine/core/OnExit.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "gameplay/run/location/Location.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"
#include "model/counters/CountService.h"

namespace gameplay {
namespace {

/// Intervals are whole milliseconds.
constexpr float Millisecond = 0.001f;

}  // namespace

BaseEnemiesSpawner::BaseEnemiesSpawner(PauseService& pauseService, const EnemiesSpawnPartConfig& partConfig,
                                       Location& location, SceneObject& playerTransform, CountService& resources,
                                       BaseEnemyFactory& baseEnemyFactory,
                                       InteractiveObjectsSpawner& interactiveObjectsSpawner)
    : PartMaster(pauseService),
      _partConfig(partConfig),
      _location(location),
      _playerTransform(playerTransform),
      _resources(resources),
      _baseEnemyFactory(baseEnemyFactory),
      _interactiveObjectsSpawner(interactiveObjectsSpawner) {
    // Stays subscribed after the part has ended, since its survivors may be handed to a later
    // part.
    baseEnemyFactory.EnemyReused.Subscribe(this, &BaseEnemiesSpawner::Release);
}

Task BaseEnemiesSpawner::StartAsync() {
    co_await WaitUntil([this] { return _isStopped || !IsPaused(); });
    if (_isStopped) co_return;
    _startTime = Pause().TimeSinceLevelLoadWithoutPauseTime();
    TaskScope clock;
    clock.Run(CountDisabledTime());

    const OnExit endLoops([this] { _spawnLoops.Cancel(); });
    for (const Entry& entry : _partConfig.Parts) _spawnLoops.Run(RunEntry(entry));
    co_await WaitWhile([this] { return _spawnLoops.IsRunning(); });
    // RunEntry keeps the error of a failed loop, and it surfaces here only after the loops have
    // stopped.
    if (_error) std::rethrow_exception(_error);
}

void BaseEnemiesSpawner::Stop() {
    KillLivingEnemies(false, DamageDealerType::Spawner);
    _isStopped = true;
    _spawnLoops.Cancel();
}

void BaseEnemiesSpawner::KillLivingEnemies(bool spawnIo, DamageDealerType killedBy) {
    // KillInstantly must raise Died before it returns: OnUnitDied then takes the enemy off the
    // list, which is what moves the loop on. Only references gone empty are erased here.
    while (!_livingEnemies.empty()) {
        if (const Ref<IEnemy> first = _livingEnemies.front()) {
            first->KillInstantly(spawnIo, killedBy);
        } else {
            _livingEnemies.erase(_livingEnemies.begin());
        }
    }
}

float BaseEnemiesSpawner::TimeSinceStart() const {
    return Pause().TimeSinceLevelLoadWithoutPauseTime() - _startTime - _disabledDuration;
}

Task BaseEnemiesSpawner::CountDisabledTime() {
    while (true) {
        co_await NextPhysicsStep();
        if (!IsEnabled) _disabledDuration += Pause().FixedDeltaTime();
    }
}

Task BaseEnemiesSpawner::RunEntry(const Entry& entry) {
    try {
        co_await SpawnLoop(entry);
    } catch (...) {
        _error = std::current_exception();
        _spawnLoops.Cancel();
    }
}

Task BaseEnemiesSpawner::SpawnLoop(const Entry& entry) {
    co_await WaitUntil([&] { return MaySpawn() && TimeSinceStart() >= entry.BeforeSpawnDelay; });

    // Ten seconds for 3 units gives 3.333 s. The lower bound of 1 ms keeps the interval above zero
    // for the division below.
    const float interval = std::max(std::round(entry.Duration / entry.Amount / Millisecond), 1.f) * Millisecond;
    for (int spawned = 0; spawned < entry.Amount;) {
        co_await Delay(interval);
        co_await WaitUntil([this] { return MaySpawn(); });

        // The clock's rounding must not hold back a unit for a whole interval.
        const float elapsed = TimeSinceStart() - entry.BeforeSpawnDelay + Millisecond;
        // Counts from the clock, not from the passes, so a late frame catches up: with an interval
        // of 2.5 s and 5.1 s elapsed, 2 units are due. At the full duration all are, whatever the
        // rounding lost.
        const int due = elapsed >= entry.Duration
                            ? entry.Amount
                            : std::clamp(static_cast<int>(elapsed / interval), spawned, entry.Amount);
        // Units that the limit holds back are not made up for.
        for (int index = spawned; index < due && _baseEnemyFactory.CanSpawn(); ++index) SpawnUnit(entry, index);
        spawned = due;
    }
}

void BaseEnemiesSpawner::SpawnUnit(const Entry& entry, int index) {
    // A reused enemy raises EnemyReused inside this call, so its former part has let go before
    // this one subscribes and lists it.
    BaseEnemy& enemy = _baseEnemyFactory.GetEnemy(*entry.Config);
    // For 4 units this gives 0, 0.25, 0.5 and 0.75, never 1.
    const float placeInQueue = static_cast<float>(index) / static_cast<float>(entry.Amount);
    const Vec3 position =
        _location->GetClosestSpawnPoint(entry.UnitsAllocationConfig->GetUnitPosition(*_playerTransform, placeInQueue));
    const DroppedInteractiveObject* drop = IEnumerableExtensions::GetByWeight(entry.DroppedResources);

    enemy.Setup(position, *_playerTransform, *entry.Config, drop ? drop->Config : nullptr, *_interactiveObjectsSpawner,
                entry.UnitsLevel);
    enemy.Died.Subscribe(this, &BaseEnemiesSpawner::OnUnitDied);
    enemy.Object().SetActive(true);
    _livingEnemies.emplace_back(enemy);
}

void BaseEnemiesSpawner::Release(IEnemy& enemy) {
    std::erase_if(_livingEnemies, [&](const Ref<IEnemy>& living) { return living.Get() == &enemy; });
    enemy.Died.Unsubscribe(this);
}

void BaseEnemiesSpawner::OnUnitDied(const DieArgs& death) {
    // Released first, so listeners find it gone from the list. Deaths by other causes are reported
    // too, but not added to the kills.
    Release(death.Enemy);
    if (death.KilledBy == DamageDealerType::Player || death.KilledBy == DamageDealerType::InteractiveObjectBomb) {
        _resources.Get(CountableItemId::InRaceKills).Append(1, CountableChangerId::EnemyKilling, true);
    }
    OnEnemyDied(death.Enemy);
}

}  // namespace gameplay
