#pragma once

#include "engine/async/Task.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/run/EndGameDialogArgs.h"
#include "kit/data/IDataService.h"
#include "kit/dialog/IDialogService.h"
#include "kit/signalbus/ISignalBusService.h"
#include "model/levels/LevelId.h"

namespace model {
class CountService;
class LevelsModelContainer;
struct LevelConfig;
}  // namespace model

namespace gameplay {

class ControlledCar;
class InRaceHud;

/// Decides how a run ends: the car's death brings the one revive offer or defeat, the plan's end brings victory.
/// It handles one case at a time, and none after the last.
class EndGameHandler : public Tracked {
public:
    /// The seconds between a death or the plan's end and its dialog.
    static constexpr float ShowDialogsDelay = 2;

    /// `gameMaster` is null in a run without a plan, which can only be lost.
    EndGameHandler(ControlledCar& car, IDialogService& dialogService, const LevelConfig& levelConfig,
                   GameMaster* gameMaster, PauseService& pauseService, IDataService& dataService,
                   CountService& resources, EquipmentService& equipmentService, InRaceHud& hud,
                   IAdvertisementService& advertisementService, ISignalBusService& signalBusService);

    bool CanShowReviveOffer() const { return _reviveOffersAmount > 0; }
    /// None until the run is over.
    ResultStatus Result() const { return _result; }
    /// The level that a victory here unlocks.
    LevelId GetNextLevel() const;

    /// Raised once, when the records have been taken and the game is paused for good.
    Event<> GameOver;

private:
    Task HandleDeath();
    Task HandleVictory();
    Task AwaitAnyCaseHandling();
    Task AwaitDialogsDelay();
    void ShowReviveOffer();
    void Revive();
    void Defeat();
    void StopGame(ResultStatus result);
    void ShowResult(float levelTimeRecord);

    Ref<ControlledCar> _car;
    IDialogService& _dialogService;
    const LevelConfig& _levelConfig;
    Ref<GameMaster> _gameMaster;
    PauseService& _pauseService;
    LevelsModelContainer& _records;
    CountService& _resources;
    EquipmentService& _equipmentService;
    Ref<InRaceHud> _hud;
    IAdvertisementService& _advertisementService;
    ISignalBusService& _signalBusService;
    int _reviveOffersAmount = 1;
    bool _isAnyCaseHandling = false;
    ResultStatus _result = ResultStatus::None;
    TaskScope _cases;
};

}  // namespace gameplay
