/*
 * Builds a race run in one pass when the scene's container is injected. The level comes from the
 * scene's launch arguments or, without them, from the bound config, and its config then decides
 * whether enemies and quests are created. Each step uses what earlier steps stored in members or
 * bound in the container, so the order of creation is fixed: location, player, spawner, game
 * master, HUD, end-of-run handler, quests. Disabling the scene stops the parts that keep spawning.
 */
#include "gameplay/run/LevelBuilder.h"

#include "engine/di/Container.h"
#include "engine/platform/Screen.h"
#include "foundation/scenes/SceneLoadService.h"
#include "gameplay/player/CommonCamera.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/EndGameHandler.h"
#include "gameplay/run/LevelQuestsHandler.h"
#include "gameplay/run/RaceMetrics.h"
#include "gameplay/run/hud/InRaceHud.h"
#include "gameplay/run/location/Location.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"
#include "kit/ads/IAdvertisementService.h"
#include "model/counters/CountService.h"
#include "model/equipment/EquipmentService.h"
#include "services/analytics/MetricsConstants.h"

namespace gameplay {

Location& LevelBuilder::Location() const {
    return *_location;
}

void LevelBuilder::Inject(Container& container) {
    // The pointer is null when the scene was opened without a Level argument; the level is then
    // made from the container's LevelConfig. Config() reads _level, so it must be filled before
    // anything below asks for the config.
    const Level* launched = container.Resolve<SceneLoadService>().TryGetArgs<Level>();
    _level = launched ? *launched : Level(container.Resolve<LevelConfig>());

    using enum CountableItemId;
    // These counters are reset before any part of the run exists, so nothing built below starts
    // from an earlier run's values.
    for (const auto id : {InRaceExperience, InRaceKills, LocationWave}) {
        container.Resolve<CountService>().Get(id).ResetCountable();
    }
    InitializeScene(container, Config().NeedToCreateEnemiesOnScene, Config().AreQuestsOnLevel);
    Screen::Get().TargetFrameRate = RunFrameRate;
}

void LevelBuilder::OnDisable() {
    // Both pointers are null until InitializeScene has run, and _gameMaster stays null on a level
    // without enemies.
    if (_gameMaster) _gameMaster->ForceStop();
    if (_ioSpawner) _ioSpawner->StopSpawn();
}

void LevelBuilder::InitializeScene(Container& container, bool needToCreateEnemy, bool areQuestsOnLevel) {
    CreateLocation(container);
    CreatePlayer(container);
    CreateInteractiveObjectsSpawner(container);
    if (needToCreateEnemy) CreateGameMaster(container);
    CreateUI(container);
    CreateEndGameHandler(container);
    if (areQuestsOnLevel) CreateLevelQuests(container);

    auto& records = container.Resolve<IDataService>().Models().Resolve<LevelsModelContainer>();
    // Sent before the launch is counted, so the event carries the number of launches before this
    // one. Swapping the two lines would shift every reported value.
    SendRaceEvent(MetricsConstants::RaceStart, _level->Id, records);
    records.AppendLaunchesCount(_level->Id);
}

void LevelBuilder::CreateLocation(Container& container) {
    _location = container.Instantiate<gameplay::Location>(Config().Location);
    // Bound before the player is created, because PlayerControls names the location among its
    // dependencies.
    container.BindInstance(*_location);
    _location->Initialize();
}

void LevelBuilder::CreatePlayer(Container& container) {
    container.Construct<gameplay::PlayerControls, ISceneObjectPool, CommonCamera, LevelConfig, gameplay::Location>();
    // Kept as a raw pointer because the spawner, the game master and the end-of-run handler are
    // all handed the controls later.
    _playerControls = &container.Resolve<gameplay::PlayerControls>();
}

void LevelBuilder::CreateInteractiveObjectsSpawner(Container& container) {
    _ioSpawner = &container.Own(std::make_unique<InteractiveObjectsSpawner>(
        Config().InteractiveObjects, *_location, container.Resolve<ISceneObjectPool>(), *_playerControls));
    container.BindInstance(*_ioSpawner);
    _ioSpawner->StartSpawn();
}

void LevelBuilder::CreateGameMaster(Container& container) {
    // Takes the spawner by reference, so CreateInteractiveObjectsSpawner must have run. This step
    // is skipped on a level without enemies, and the later steps then receive a null _gameMaster.
    _gameMaster = &container.Own(std::make_unique<gameplay::GameMaster>(
        Config().GamePlan, container.Resolve<ISceneObjectPool>(), container.Resolve<PauseService>(), *_playerControls,
        container.Resolve<CountService>(), *_location, *_ioSpawner, container.Resolve<ISignalBusService>()));
}

void LevelBuilder::CreateUI(Container& container) {
    _hud = container.Resolve<ISceneObjectPool>().Get<InRaceHud>(Config().InRaceHud);
    _hud->Object().SetParent(nullptr, false);
    _hud->Object().SetActive(true);
    container.BindInstance(*_hud);
    _hud->Setup(*_level, container.Resolve<ISignalBusService>());
}

void LevelBuilder::CreateEndGameHandler(Container& container) {
    // The cast to a reference throws std::bad_cast if the player controls anything but a
    // ControlledCar. _gameMaster goes in as a pointer because it may be null, while *_hud requires
    // CreateUI to have run.
    _endGameHandler = &container.Own(std::make_unique<gameplay::EndGameHandler>(
        dynamic_cast<ControlledCar&>(_playerControls->ControlledObject()), container.Resolve<IDialogService>(),
        Config(), _gameMaster, container.Resolve<PauseService>(), container.Resolve<IDataService>(),
        container.Resolve<CountService>(), container.Resolve<EquipmentService>(), *_hud,
        container.Resolve<IAdvertisementService>(), container.Resolve<ISignalBusService>()));
}

void LevelBuilder::CreateLevelQuests(Container& container) {
    // No pointer is kept: the handler subscribes to the end-of-run handler's GameOver in its
    // constructor and needs no further calls. That is why it is created last.
    container.Own(std::make_unique<LevelQuestsHandler>(container.Resolve<QuestsService>(), Config(), _gameMaster,
                                                       container.Resolve<CountService>(), *_endGameHandler));
}

}  // namespace gameplay
