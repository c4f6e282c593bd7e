#pragma once

#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/run/pickups/InteractiveObject.h"

namespace gameplay {

class Location;
class PlayerControls;

/// Owns the run's pick-ups: the opening ring around the car, one at a random place every so often, and the drops.
class InteractiveObjectsSpawner : public Tracked {
public:
    /// Starts to lay the opening ring.
    InteractiveObjectsSpawner(const InteractiveObjectSpawnerConfig& config, Location& location, ISceneObjectPool& pool,
                              PlayerControls& playerControls);

    /// Starts the interval spawns anew.
    void StartSpawn() { _intervalLoop.Restart(StartSpawnLoop()); }
    void StopSpawn() { _intervalLoop.Cancel(); }

    /// The one way for a pick-up to enter the arena.
    InteractiveObjectBase& SpawnObject(const InteractiveObjectConfig& config, const Vec3& at);

    /// The pick-ups of a kind that are on the arena or in flight, in the order of their spawning.
    std::span<const Ref<InteractiveObjectBase>> SpawnedObjects(const InteractiveObjectConfig& config) const;
    size_t SpawnedCount() const;

private:
    static constexpr float RingRadius = 3;
    static constexpr float RingStepSeconds = 0.03f;

    Task SpawnExpAroundPlayer(Vec3 centre, float neededExperience);
    Task StartSpawnLoop();
    void OnAnyObjectCollected(InteractiveObjectBase& object);

    const InteractiveObjectSpawnerConfig& _config;
    Ref<Location> _location;
    ISceneObjectPool& _pool;
    std::unordered_map<const InteractiveObjectConfig*, std::vector<Ref<InteractiveObjectBase>>> _spawnedObjects;
    TaskScope _ring;
    TaskScope _intervalLoop;
};

}  // namespace gameplay
