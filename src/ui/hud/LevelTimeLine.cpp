/*
 * Advances a slider by one unit a second while parts other than boss fights run, with a marker
 * standing for each boss. OnStart lays out the scale and the markers from the level's plan; after
 * that, part signals start and stop the Progress loop and switch the markers off. At game over the
 * slider's value itself is the time that gets recorded.
 */
#include "ui/hud/LevelTimeLine.h"

#include "engine/canvas/CanvasTweens.h"
#include "kit/data/IDataService.h"
#include "model/levels/LevelsModelContainer.h"
#include "ui/widgets/TimeLineMarker.h"

namespace ui {

void LevelTimeLine::Inject(Container& container) {
    _container = container;
    _pauseService = container.Resolve<PauseService>();
    auto& signals = container.Resolve<ISignalBusService>();
    signals.Subscribe<OnPartChangeStatus>(this, &LevelTimeLine::OnPartChanged);
    signals.Subscribe<OnGameOverSignal>(this, &LevelTimeLine::OnGameOver);
}

void LevelTimeLine::OnStart() {
    float seconds = 0;
    std::vector<float> bossTimes;
    for (const auto& part : _settings.Hud->CurrentLevel().Config->GamePlan.Parts) {
        seconds += part->GetTotalPartDuration();
        // The part's own duration is already added, so the marker stands at the end of the boss
        // part: after 60 seconds of waves and a boss part of 10, at 70.
        if (dynamic_cast<const PlanBossPartConfig*>(part.get())) bossTimes.push_back(seconds);
    }
    _settings.Slider->SetMaxValue(seconds);
    _settings.Slider->SetValue(0);
    for (const float time : bossTimes) AddBossMarker(time);
}

void LevelTimeLine::AddBossMarker(float seconds) {
    auto& marker = _container->Instantiate<ActiveSwitcher>(_settings.BossImageTemplate, _settings.BossesParent.Get());
    marker.Switch(true);
    PlaceOnTimeLine(RectOf(marker), *_settings.Slider, seconds);
    _bossImages.emplace_back(marker);
}

void LevelTimeLine::OnPartChanged(const OnPartChangeStatus& signal) {
    const bool isBoss = signal.CurrentPartType == PartType::BossFight;
    if (signal.Status == PartStatus::Start) {
        // Progress never returns by itself. Each starting part ends the previous loop, and a boss
        // part starts no new one, so the slider stands still during the fight.
        _progress.Cancel();
        if (!isBoss) _progress.Run(Progress());
    } else if (signal.Status == PartStatus::End && isBoss) {
        // Markers are matched to bosses by order alone, so bosses have to end in the order of the
        // plan; at() throws if more end than were planned.
        _bossImages.at(_currentBossIndex++)->Switch(false);
    }
}

Task LevelTimeLine::Progress() {
    Slider& slider = *_settings.Slider;
    while (true) {
        co_await WaitWhile([this] { return _pauseService->IsPaused(); });
        co_await Delay(1);
        // The last step may be a frame short of its end, and those frames would add up.
        Tweens::Kill(&slider, true);
        Tweens::SliderValue(slider, slider.Value() + 1, 1).SetEase(Ease::Linear);
    }
}

void LevelTimeLine::OnGameOver() {
    auto& records = _container->Resolve<IDataService>().Models().Resolve<LevelsModelContainer>();
    // The loop does not run in boss fights, so this value leaves them out.
    records.TryToSaveTimeWithoutBossFight(_settings.Hud->CurrentLevel().Id, _settings.Slider->Value());
    records.DemandSave();
}

}  // namespace ui
