/*
 * Takes a run from the car's death or the plan's end to its closing dialog. Either event starts a
 * coroutine that claims a shared flag, then waits out the delay and whatever dialog or pause is
 * open. Only Revive gives the flag back. Defeat and victory keep it and go through StopGame, which
 * stores the records, pauses the game and unsubscribes, before the result is shown.
 */
#include "gameplay/run/EndGameHandler.h"

#include "engine/data/FileWriter.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/run/RaceMetrics.h"
#include "gameplay/run/hud/InRaceHud.h"
#include "gameplay/run/plan/GameMaster.h"
#include "model/counters/CountService.h"
#include "services/analytics/MetricsConstants.h"

namespace gameplay {

EndGameHandler::EndGameHandler(ControlledCar& car, IDialogService& dialogService, const LevelConfig& levelConfig,
                               GameMaster* gameMaster, PauseService& pauseService, IDataService& dataService,
                               CountService& resources, EquipmentService& equipmentService, InRaceHud& hud,
                               IAdvertisementService& advertisementService, ISignalBusService& signalBusService)
    : _car(car),
      _dialogService(dialogService),
      _levelConfig(levelConfig),
      _gameMaster(gameMaster),
      _pauseService(pauseService),
      _records(dataService.Models().Resolve<LevelsModelContainer>()),
      _resources(resources),
      _equipmentService(equipmentService),
      _hud(hud),
      _advertisementService(advertisementService),
      _signalBusService(signalBusService) {
    if (gameMaster) gameMaster->AllPartsEnded.Subscribe(this, [this] { _cases.Run(HandleVictory()); });
    car.Died.Subscribe(this, [this] { _cases.Run(HandleDeath()); });
}

LevelId EndGameHandler::GetNextLevel() const {
    const std::vector levels = EnumValues<LevelId>();
    // Finds the first id above the current one, so the values must be in ascending order, but gaps
    // do no harm: among 1, 2 and 5, level 2 leads to 5. Past the last level it falls back to
    // Desert.
    const auto next = std::ranges::upper_bound(levels, _levelConfig.Id);
    return next == levels.end() ? LevelId::Desert : *next;
}

Task EndGameHandler::HandleDeath() {
    _hud->ItemsVisibilityController().Hide(HudItemType::PauseButton);
    co_await AwaitAnyCaseHandling();
    co_await AwaitDialogsDelay();
    if (CanShowReviveOffer()) {
        // Spent before the dialog opens, so the next death finds 0 offers left and goes straight
        // to Defeat.
        --_reviveOffersAmount;
        ShowReviveOffer();
    } else {
        Defeat();
    }
}

Task EndGameHandler::HandleVictory() {
    co_await AwaitAnyCaseHandling();
    // Hidden only after the wait, because a revive that ends the earlier case shows the button
    // again.
    _hud->ItemsVisibilityController().Hide(HudItemType::PauseButton);
    co_await AwaitDialogsDelay();
    const FileWriter::NoWaiting noHitch;
    // Fired ahead of StopGame, so that its save also covers what listeners add to the records
    // during the signal. Defeat fires it afterwards and therefore saves a second time.
    _signalBusService.Fire(OnGameOverSignal{});
    _records.TryToUnlockLevel(GetNextLevel());
    // Read before StopGame, which may replace it: with a record of 300 and a run of 340, the
    // dialog still gets 300 to compare with.
    const float timeRecord = _records.GetTimeRecord(_levelConfig.Id);
    StopGame(ResultStatus::Victory);
    ShowResult(timeRecord);
    SendRaceEvent(MetricsConstants::RaceComplete, _levelConfig.Id, _records);
}

Task EndGameHandler::AwaitAnyCaseHandling() {
    // After a defeat or a victory the flag is never cleared, so a case that arrives late stays
    // here and shows nothing.
    co_await WaitWhile([this] { return _isAnyCaseHandling; });
    _isAnyCaseHandling = true;
}

Task EndGameHandler::AwaitDialogsDelay() {
    co_await Delay(ShowDialogsDelay);
    // Cards that came up meanwhile would be left under our dialog, and a revive would run the game in a boss's
    // entrance.
    co_await WaitWhile([this] { return _dialogService.HasActiveDialog() || _pauseService.IsPaused(); });
}

void EndGameHandler::ShowReviveOffer() {
    _pauseService.Pause();
    // The dialog belongs to the application, so it can outlast the run.
    const auto whileAlive = [self = Ref(this)](void (EndGameHandler::*answer)()) {
        // Each answer checks the handler when it is called, not when the dialog opens; once the
        // handler is gone, the answer does nothing.
        return [self, answer] {
            if (self) std::invoke(answer, *self);
        };
    };
    _dialogService.CallDialog(ReviveDialogArgs::DialogName,
                              ReviveDialogArgs{.Skip = whileAlive(&EndGameHandler::Defeat),
                                               .Revive = whileAlive(&EndGameHandler::Revive),
                                               .ResourceForRevive = _levelConfig.ResourceForRevive,
                                               .ResourceForReviveAmount = _levelConfig.ResourceForReviveAmount,
                                               .AdvertisementService = &_advertisementService},
                              SourceContext::PROJECT_CONTEXT);
}

// The car is revived while the game still stands, so play does not resume with a dead car. The
// flag is released last, which lets a victory that was waiting go ahead.
void EndGameHandler::Revive() {
    _hud->ItemsVisibilityController().Show(HudItemType::PauseButton);
    _car->Revive();
    _pauseService.Continue();
    _isAnyCaseHandling = false;
}

void EndGameHandler::Defeat() {
    // It needs a name to last until the end of the scope; an unnamed temporary would be gone
    // before the saves below.
    const FileWriter::NoWaiting noHitch;
    const float timeRecord = _records.GetTimeRecord(_levelConfig.Id);
    StopGame(ResultStatus::Defeat);
    _signalBusService.Fire(OnGameOverSignal{});
    // The time line has just added its record, which would wait for the next throttled save.
    _records.DemandSaveImmediate();
    ShowResult(timeRecord);
}

void EndGameHandler::StopGame(ResultStatus result) {
    // Set before GameOver is raised, so its listeners can already read Result, and ShowResult
    // takes its status from here.
    _result = result;
    _records.TryToSaveTimeRecord(_levelConfig.Id, _resources.Get(CountableItemId::Time).Amount());
    const double waves = _resources.Get(CountableItemId::LocationWave).Amount();
    // The amount is a double, and casting one beyond the range of int is undefined. A count of 5
    // billion is stored as 2147483647.
    _records.TryToSaveWaveRecord(_levelConfig.Id,
                                 static_cast<int>(std::min<double>(waves, std::numeric_limits<int>::max())));
    _records.DemandSaveImmediate();
    _pauseService.Pause();
    // From here on neither event can start another case.
    if (_gameMaster) _gameMaster->AllPartsEnded.Unsubscribe(this);
    _car->Died.Unsubscribe(this);
    GameOver.Raise();
}

// Call it after StopGame, which sets the status. The record is passed in because the stored one
// may already be this run's.
void EndGameHandler::ShowResult(float levelTimeRecord) {
    _dialogService.CallDialog(ResultDialogArgs::DialogName,
                              ResultDialogArgs{.EquipmentService = &_equipmentService,
                                               .ContentGenerator = _levelConfig.Rewards.get(),
                                               .Status = _result,
                                               .LevelTimeRecord = levelTimeRecord,
                                               .GameMaster = _gameMaster});
}

}  // namespace gameplay
