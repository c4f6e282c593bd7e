/*
 * Shows the best run of the level that the picker announces, on a slider with boss markers and a
 * counting text. A change of level first sets the group's alpha by the level's lock state, and for
 * an unlocked level then restarts one coroutine. That coroutine clears the old markers, puts up
 * the new ones, starts the text and fills the slider last. The text runs in a task scope of its
 * own and remembers the last record across levels.
 */
#include "ui/menu/main/LevelMenuTimeLine.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/di/Container.h"
#include "foundation/text/TextAnimationOps.h"
#include "foundation/view/ActiveSwitcher.h"
#include "kit/data/IDataService.h"
#include "ui/widgets/TimeLineMarker.h"

namespace ui {
namespace {

constexpr float MarkerDuration = 0.1f;
constexpr float FillDuration = 0.5f;

// The slider's full scale in seconds: parts of 60, 30 and 90 give 180. A plan without parts gives
// 0.
float DurationOf(const GamePlanConfig& plan) {
    float duration = 0;
    for (const auto& part : plan.Parts) duration += part->GetTotalPartDuration();
    return duration;
}

}  // namespace

void LevelMenuTimeLine::Inject(Container& container) {
    _container = container;
    _levelsModelContainer = &container.Resolve<IDataService>().Models().Resolve<LevelsModelContainer>();
}

void LevelMenuTimeLine::OnEnable() {
    _settings.Picker->LevelChanged.Subscribe(this, &LevelMenuTimeLine::OnLevelChanged);
}

void LevelMenuTimeLine::OnDisable() {
    if (_settings.Picker) _settings.Picker->LevelChanged.Unsubscribe(this);
}

void LevelMenuTimeLine::OnLevelChanged(const Level& level) {
    const bool isUnlocked = _levelsModelContainer->IsLevelUnlocked(level.Id);
    _settings.Group->SetAlpha(isUnlocked ? 1 : 0);
    // A locked level only turns the group transparent. The old markers and values stay in place
    // beneath until the next unlocked level clears them.
    if (isUnlocked) _update.Restart(UpdateLevelProgress(level));
}

// The level is taken by value, because the coroutine runs on after the event's reference has gone.
Task LevelMenuTimeLine::UpdateLevelProgress(Level level) {
    const GamePlanConfig& plan = level.Config->GamePlan;
    Slider& slider = *_settings.Slider;
    // The fill of the last level may still be running and would overwrite the reset value.
    Tweens::Kill(&slider);
    slider.SetMaxValue(DurationOf(plan));
    slider.SetValue(0);
    CheckBossImages(MarkerDuration);
    co_await Delay(MarkerDuration);

    const int finishedParts = _levelsModelContainer->GetEnemyWaveRecord(level.Id);
    float time = 0;
    // The time is added before the test, so a marker stands at the end of its part: after a part
    // of 60, a boss part of 30 is marked at 90. The index counts the other parts too, so a wave
    // record of 2 marks a boss at index 1 as beaten, but not one at index 2.
    for (int index = 0; const auto& part : plan.Parts) {
        time += part->GetTotalPartDuration();
        if (dynamic_cast<const PlanBossPartConfig*>(part.get())) AddBossMarker(time, index < finishedParts);
        ++index;
    }
    CountToRecord(_levelsModelContainer->GetTimeRecord(level.Id));

    co_await Delay(MarkerDuration);
    Tweens::SliderValue(slider, _levelsModelContainer->GetTimeWithoutBossFight(level.Id), FillDuration);
}

void LevelMenuTimeLine::CheckBossImages(float time) {
    // The list is emptied before the tweens start, so a later call cannot shrink the same marker
    // twice. Each callback holds its own reference to the marker that it destroys.
    for (const Ref<SceneObject>& marker : std::exchange(_bossImages, {})) {
        Tweens::Kill(marker.Get());
        Tweens::Scale(*marker, 0, time).OnComplete([marker] { marker->Destroy(); });
    }
}

void LevelMenuTimeLine::AddBossMarker(float time, bool isBeaten) {
    auto& switcher = _container->Instantiate<ActiveSwitcher>(_settings.BossMarker, _settings.BossesViewsParent.Get());
    switcher.Switch(isBeaten);

    PlaceOnTimeLine(RectOf(switcher), *_settings.Slider, time);

    SceneObject& marker = switcher.Object();
    marker.SetLocalScale(0);
    Tweens::Scale(marker, 1, MarkerDuration);
    _bossImages.emplace_back(marker);
}

void LevelMenuTimeLine::CountToRecord(float timeRecord) {
    const auto toText = [](double seconds) {
        return TextAnimationOps::FormatInterval(static_cast<int64_t>(seconds), "mm:ss");
    };
    // Counting starts at the last level's record, so it may run downwards, as from 95 to 40
    // seconds. The cast in toText drops fractions: 75.9 is shown as 75 seconds.
    const float from = std::exchange(_prevTimeRecord, timeRecord);
    _counter.Restart(TextAnimationOps::DOCustomCounter(_settings.RecordText, from, timeRecord, FillDuration, toText));
}

}  // namespace ui
