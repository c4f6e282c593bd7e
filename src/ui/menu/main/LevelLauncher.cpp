/*
 * Turns a press of the start button into a run of the picked level: it checks the lock, takes the
 * price, and loads the level's scene. A press that fails either check raises Refused and changes
 * nothing else. The button's look follows the picker's LevelChanged event.
 */
#include "ui/menu/main/LevelLauncher.h"

#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "foundation/text/TextUtils.h"
#include "kit/data/IDataService.h"

namespace ui {

void LevelLauncher::Inject(Container& container) {
    _sceneLoadService = container.Resolve<SceneLoadService>();
    _countService = container.Resolve<CountService>();
    _levelsModelContainer = &container.Resolve<IDataService>().Models().Resolve<LevelsModelContainer>();
}

void LevelLauncher::OnEnable() {
    _settings.Button->Clicked.Subscribe(this, &LevelLauncher::StartLevel);
    _settings.Picker->LevelChanged.Subscribe(this, &LevelLauncher::UpdateButtonView);
}

void LevelLauncher::OnDisable() {
    // Either object may be destroyed before this component when the scene closes.
    if (_settings.Button) _settings.Button->Clicked.Unsubscribe(this);
    if (_settings.Picker) _settings.Picker->LevelChanged.Unsubscribe(this);
}

void LevelLauncher::UpdateButtonView(const Level& level) {
    _settings.NecessaryResourceImage->SetSprite(level.Config->NecessaryResourceToStart->Icon);
    // An amount of 5 reads "x5".
    _settings.NecessaryResourceAmountText->SetText("x" + TextUtils::ToShortString(level.Config->ResourceAmount));
    const bool isUnlocked = _levelsModelContainer->IsLevelUnlocked(level.Id);
    _settings.Button->Object().Require<Image>().SetOverrideSprite(isUnlocked ? "" : _settings.LockedSprite);
}

bool LevelLauncher::TryPayFor(const Level& level) {
    // The check comes first, so nothing is spent when the resources fall short. The result is true
    // only if the spending itself succeeded.
    return level.IsEnoughResourcesForStart(*_countService) &&
           _countService->Get(*level.Config->NecessaryResourceToStart)
               .TrySpendResource(static_cast<float>(level.Config->ResourceAmount));
}

void LevelLauncher::StartLevel() {
    const Level& level = _settings.Picker->SelectedLevel();
    // The lock is tested before the payment, so a locked level never costs anything.
    if (!_levelsModelContainer->IsLevelUnlocked(level.Id) || !TryPayFor(level)) {
        Refused.Raise();
        return;
    }
    // The price is already paid, and the scene takes time to load; a second press in between would
    // pay again.
    _settings.Button->SetInteractable(false);
    SceneObject& button = _settings.Button->Object();
    // The press effect takes 0.05 + 0.05 = 0.1 seconds, and loading does not wait for it.
    Sequence(&button).Append(Tweens::Scale(button, 0.9f, 0.05f)).Append(Tweens::Scale(button, 1, 0.05f));
    // Raised before the load is requested, so listeners hear of the launch first.
    Launched.Raise();
    _sceneLoadService->LoadScene(EnumName(level.Config->SceneId), level);
}

}  // namespace ui
