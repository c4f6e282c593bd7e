/*
 * Drives the in-run experience bar from two events of the reward handler: one rewrites the level
 * text, the other tweens the filling. After a refill, Updated carries the filled fraction to the
 * mask, which moves over the same duration, so that both arrive together.
 */
#include "ui/hud/ExperienceProgressBar.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/di/Container.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/cards/InRaceRewardHandler.h"

namespace ui {

void ExperienceProgressBar::Inject(Container& container) {
    _upgradeHandler = container.Resolve<PlayerControls>().ControlledObject().InRaceRewardHandler();
    UpdateLevelText();
    UpdateFilling();
    _upgradeHandler->PropertyUpgraded.Subscribe(this, &ExperienceProgressBar::UpdateLevelText);
    _upgradeHandler->ExperienceChanged.Subscribe(this, &ExperienceProgressBar::UpdateFilling);
}

void ExperienceProgressBar::UpdateLevelText() {
    _settings.LevelText->SetText(std::to_string(_upgradeHandler->PropertyUpgradesCount() + 1));
}

void ExperienceProgressBar::UpdateFilling() {
    Tweens::Kill(_settings.Filling.Get());
    const auto threshold = _upgradeHandler->UpgradeCondition();
    // With no upgrade condition to measure against, the filling stays where Kill left it and
    // Updated is not raised.
    if (!threshold) return;
    const float fraction = std::min(_upgradeHandler->CurrentExp() / threshold->Amount, 1.f);
    Tweens::Fill(*_settings.Filling, fraction, FillDuration);

    SceneObject& icon = *_settings.ExpIcon;
    Tweens::Kill(&icon);
    // A pulse killed halfway leaves the icon enlarged, and the next one would take that as its
    // resting size.
    icon.SetLocalScale(1);
    Tweens::Scale(icon, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    Updated.Raise(fraction);
}

void ExpProgressBarMask::Follow(float fraction) {
    RectTransform& rect = RectOf(*this);
    Tweens::Kill(&rect);
    // With the default settings, a fraction of 0.5 gives 327.5 - 15 = 312.5.
    Tweens::AnchoredMoveX(rect, std::lerp(_settings.StartXPos, _settings.EndXPos, fraction) - _settings.Offset,
                          ExperienceProgressBar::FillDuration);
}

}  // namespace ui
