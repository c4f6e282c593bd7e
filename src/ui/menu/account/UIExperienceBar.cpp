/*
 * Feeds the inherited progress bar from the player's experience service. OnStart draws the state
 * at once, and from then on each change is animated from the value shown last. A level change
 * first reloads the maximum and that last value, so the bar does not count across two levels.
 */
#include "ui/menu/account/UIExperienceBar.h"

#include "engine/di/Container.h"

namespace ui {

void UIExperienceBar::Inject(Container& container) {
    _experienceService = container.Resolve<PlayerExperience>();
}

void UIExperienceBar::OnEnable() {
    _experienceService->LevelChanged.Subscribe(this, &UIExperienceBar::OnLevelChanged);
    _experienceService->ViewsUpdate.Subscribe(this, &UIExperienceBar::UpdateExperienceView);
}

void UIExperienceBar::OnStart() {
    UpdateLevelView();
    SetProgressBar(0, _previousBarValue, _maxBarValue, 0);
}

void UIExperienceBar::OnDisable() {
    // The component can be disabled before it was ever injected.
    if (!_experienceService) return;
    _experienceService->LevelChanged.Unsubscribe(this);
    _experienceService->ViewsUpdate.Unsubscribe(this);
}

void UIExperienceBar::UpdateLevelView() {
    const int level = _experienceService->CurrentLevel();
    _maxBarValue = _experienceService->GetExperienceForSpecificLevel(level);
    _previousBarValue = _experienceService->GetReceivedExperienceForNextLevel();
    _levelText->SetText(std::to_string(level));
}

void UIExperienceBar::OnLevelChanged() {
    UpdateLevelView();
    // UpdateLevelView has just set the previous value to the current one, so the appended amount
    // is 0 and the text starts at the new level's number.
    UpdateExperienceView(false);
}

void UIExperienceBar::UpdateExperienceView(bool isBounceWanted) {
    constexpr float Duration = 0.2f, BounceScale = 1.2f;
    const float value = _experienceService->GetReceivedExperienceForNextLevel();
    // With 30 shown before and 50 now, the appended amount is 20 and the text counts from 30 to
    // 50.
    SetProgressBar(value - _previousBarValue, value, _maxBarValue, Duration);
    _previousBarValue = value;

    // A bounce started during another would read a scale such as 1.1 as the resting one and leave
    // the bar enlarged.
    if (!isBounceWanted || _bounce.IsActive()) return;
    const Vec3 scale = Object().LocalScale();
    _bounce = Sequence(this)
                  .Append(Tweens::Scale(Object(), scale * BounceScale, Duration))
                  .Append(Tweens::Scale(Object(), scale, Duration));
}

}  // namespace ui
