#pragma once

#include "foundation/scenes/SceneRoot.h"
#include "model/levels/LevelController.h"

namespace gameplay {

class EndGameHandler;
class GameMaster;
class InRaceHud;
class InteractiveObjectsSpawner;
class Location;
class PlayerControls;

/// The race scene's root: builds the run of the launched level when it is injected, and knows the run's parts.
/// The location, the player, the pick-up spawner and the HUD are also bound in the scene's container.
class LevelBuilder final : public SceneRoot {
public:
    const Level& CurrentLevel() const { return _level.value(); }
    gameplay::Location& Location() const;
    gameplay::PlayerControls& PlayerControls() const { return *_playerControls; }
    InteractiveObjectsSpawner& IOSpawner() const { return *_ioSpawner; }
    /// Null on a level without enemies.
    gameplay::GameMaster* GameMaster() const { return _gameMaster; }
    gameplay::EndGameHandler& EndGameHandler() const { return *_endGameHandler; }
    InRaceHud& Hud() const { return *_hud; }

private:
    static constexpr int RunFrameRate = 120;

    void Inject(Container& container) override;
    void OnDisable() override;

    const LevelConfig& Config() const { return *CurrentLevel().Config; }
    void InitializeScene(Container& container, bool needToCreateEnemy, bool areQuestsOnLevel);
    void CreateLocation(Container& container);
    void CreatePlayer(Container& container);
    void CreateInteractiveObjectsSpawner(Container& container);
    void CreateGameMaster(Container& container);
    void CreateUI(Container& container);
    void CreateEndGameHandler(Container& container);
    void CreateLevelQuests(Container& container);

    std::optional<Level> _level;
    Ref<gameplay::Location> _location;
    Ref<InRaceHud> _hud;
    // The scene's container owns these, and outlives the scene's objects.
    gameplay::PlayerControls* _playerControls = nullptr;
    InteractiveObjectsSpawner* _ioSpawner = nullptr;
    gameplay::GameMaster* _gameMaster = nullptr;
    gameplay::EndGameHandler* _endGameHandler = nullptr;
};

}  // namespace gameplay
