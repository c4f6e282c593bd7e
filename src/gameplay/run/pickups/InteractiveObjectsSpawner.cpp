/*
 * Takes pick-ups from the pool, tracks them by configuration and returns them after their effect.
 * The opening ring and the interval loop run as separate tasks, and both go through SpawnObject,
 * which also subscribes to the event that ends the tracking. Lists are keyed by the
 * configuration's address, so callers must pass the same object and keep it alive.
 */
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"

#include "foundation/collections/IEnumerableExtensions.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/cards/InRaceRewardHandler.h"
#include "gameplay/run/location/Location.h"

namespace gameplay {

InteractiveObjectsSpawner::InteractiveObjectsSpawner(const InteractiveObjectSpawnerConfig& config, Location& location,
                                                     ISceneObjectPool& pool, PlayerControls& playerControls)
    : _config(config), _location(location), _pool(pool) {
    const float needed = playerControls.ControlledObject().InRaceRewardHandler().GetExperienceForNextLevel();
    // The position is read once, so the ring stays where the car began even if it drives off.
    if (needed > 0) _ring.Run(SpawnExpAroundPlayer(playerControls.GetObservableTransform().Position(), needed));
}

InteractiveObjectBase& InteractiveObjectsSpawner::SpawnObject(const InteractiveObjectConfig& config, const Vec3& at) {
    auto& object = _pool.Get<InteractiveObjectBase>(config.Template);
    object.Setup(config);
    // Placed before it is activated, so it never shows up at its previous spot.
    object.Object().SetPosition(at);
    _spawnedObjects[&config].emplace_back(object);
    object.Object().SetActive(true);
    object.Collected.SubscribeOnce(this, &InteractiveObjectsSpawner::OnAnyObjectCollected);
    return object;
}

// The span points into the live list, so do not hold it across a spawn or a collection.
std::span<const Ref<InteractiveObjectBase>> InteractiveObjectsSpawner::SpawnedObjects(
    const InteractiveObjectConfig& config) const {
    const auto objects = _spawnedObjects.find(&config);
    if (objects == _spawnedObjects.end()) return {};
    return objects->second;
}

size_t InteractiveObjectsSpawner::SpawnedCount() const {
    size_t count = 0;
    for (const auto& [config, objects] : _spawnedObjects) count += objects.size();
    return count;
}

Task InteractiveObjectsSpawner::SpawnExpAroundPlayer(Vec3 centre, float neededExperience) {
    const auto* experience = _config.SmallestExperience();
    if (!experience) throw std::runtime_error("The opening ring needs an experience pick-up");
    // Rounds up so that the ring suffices for the level: 25 needed at 10 apiece makes 3 pick-ups,
    // at 0, 120 and 240 degrees.
    const int count = static_cast<int>(std::ceil(neededExperience / experience->Amount));
    for (int i = 0; i < count; ++i) {
        co_await Delay(RingStepSeconds);
        SpawnObject(*experience, centre + Euler(0, 360.f * i / count, 0) * Axis::Forward * RingRadius);
    }
}

Task InteractiveObjectsSpawner::StartSpawnLoop() {
    while (true) {
        // The wait comes first, so a restart delays the next spawn by a full interval.
        co_await Delay(_config.SpawnInterval);
        const auto* entry = IEnumerableExtensions::GetByWeight(_config.Configs);
        if (!entry) throw std::runtime_error("The level has no pick-ups to spawn");
        SpawnObject(*entry->Config, _location->GetRandomSpawnPoint());
    }
}

void InteractiveObjectsSpawner::OnAnyObjectCollected(InteractiveObjectBase& object) {
    // Dropped from the list before the pool gets it back, as it may be handed out again under
    // another configuration.
    std::erase(_spawnedObjects[&object.Config()], Ref(object));
    _pool.Return(object, object.Config().Template);
}

}  // namespace gameplay
