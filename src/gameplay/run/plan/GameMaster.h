#pragma once

#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/run/plan/BaseEnemyFactory.h"
#include "gameplay/run/plan/PartMaster.h"
#include "gameplay/run/plan/PlanSignals.h"
#include "kit/signalbus/ISignalBusService.h"
#include "model/plan/GamePlanConfig.h"

namespace model {
class CountService;
}

namespace gameplay {

class InteractiveObjectsSpawner;
class Location;
class PlayerControls;

/// Runs the level's plan, one part after another, from the frame after its making, and keeps count of the deaths.
class GameMaster : public Tracked {
public:
    struct DeathCount {
        const EntityConfig* Config = nullptr;
        int Count = 0;
    };

    GameMaster(const GamePlanConfig& planConfig, ISceneObjectPool& objectPool, PauseService& pauseService,
               PlayerControls& player, CountService& resources, Location& location,
               InteractiveObjectsSpawner& interactiveObjectsSpawner, ISignalBusService& signalBusService);
    ~GameMaster() override;

    bool IsSpawnActive() const { return _isSpawnActive; }
    void SetSpawnActive(bool isActive);
    /// The deaths so far by kind, in the order of each kind's first.
    const std::vector<DeathCount>& DiedEnemies() const { return _diedEnemies; }

    /// Kills the enemies of every wave so far; a boss is untouched.
    void KillLivingBaseEnemies(bool spawnIo, DamageDealerType killedBy);
    /// Ends the running part at once.
    void GoToNextPart();
    /// Ends the plan without any signal or victory.
    void ForceStop();

    Event<> AllPartsEnded;

private:
    struct Part {
        std::unique_ptr<PartMaster> Master;
        PartType Type;
    };

    Task RunPlan();
    Task RunPart(const PlanPartConfig& config);
    Part CreatePart(const PlanPartConfig& config);
    void OnEnemyDead(IEnemy& enemy);

    const GamePlanConfig& _planConfig;
    ISceneObjectPool& _objectPool;
    PauseService& _pauseService;
    Ref<SceneObject> _playerTransform;
    CountService& _resources;
    Ref<Location> _location;
    Ref<InteractiveObjectsSpawner> _interactiveObjectsSpawner;
    ISignalBusService& _signalBusService;
    BaseEnemyFactory _baseEnemyFactory;
    std::vector<std::unique_ptr<PartMaster>> _activatedParts;
    std::vector<DeathCount> _diedEnemies;
    bool _isSpawnActive = true;
    TaskScope _plan;
};

}  // namespace gameplay
