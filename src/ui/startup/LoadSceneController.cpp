/*
 * Prepares the player's first state, then leads from the loading scene into the game. Inject
 * brings the level records up to date and sets up a start without an unlocked level. OnStart asks
 * for consent: accepting runs the loading bar and then loads a scene, declining asks the
 * application to quit. The bar measures no work; it just fills over a set time.
 */
#include "ui/startup/LoadSceneController.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/di/Container.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/Version.h"
#include "foundation/scenes/SceneLoadService.h"
#include "kit/data/IDataService.h"
#include "model/counters/CountService.h"
#include "model/levels/LevelController.h"
#include "model/levels/LevelsModelContainer.h"
#include "model/recovery/TimerModel.h"
#include "ui/tutorial/TutorController.h"

namespace ui {

void LoadSceneController::Inject(Container& container) {
    _sceneLoadService = &container.Resolve<SceneLoadService>();
    _tutor = &container.Resolve<TutorController>();
    _levels = &container.Resolve<LevelController>();
    const auto& models = container.Resolve<IDataService>().Models();
    auto& records = models.Resolve<LevelsModelContainer>();
    records.UpdateLevelsModel(_levels->LevelIds());

    // Only a new installation, or one whose records were lost, has the first level locked.
    if (records.IsLevelUnlocked(LevelId::Desert)) return;
    // Zero offline time decides which of the two cases gets the fuel; with any other value the
    // level is unlocked without it.
    if (models.Resolve<TimerModel>().GetOfflineTime() == 0) {
        container.Resolve<CountService>().Get(CountableItemId::Fuel).Append(FirstLaunchFuel, CountableChangerId::Debug);
    }
    records.TryToUnlockLevel(LevelId::Desert);
    // Once the unlock is saved, the next launch returns early above and does not grant the fuel
    // again.
    records.SaveModel();
}

void LoadSceneController::OnStart() {
    _settings.VersionText->SetText(fmt::format("v.{}", ApplicationVersion()));
    _gdprService.emplace(Object());
    _gdprService->Accepted.Subscribe(this, [this] { Run(ImitateLoading()); });
    _gdprService->Declined.Subscribe(this, [] { Lifecycle::Get().RequestQuit(); });
    // Comes last, so that both handlers are listening before an answer can be given.
    _gdprService->ShowGdpr(true);
}

Task LoadSceneController::ImitateLoading() {
    _settings.LoadingBar->Object().SetActive(true);
    co_await Tweens::SliderValue(*_settings.LoadingBar, 1, _settings.LoadingDuration).SetEase(Ease::InOutSine);
    LoadScene();
}

void LoadSceneController::LoadScene() {
    // While the tutorial is active and this sequence is unfinished, the player skips the menu and
    // goes straight into the first level, which is passed along to its scene.
    if (_tutor->IsActive() && !_tutor->GetSequence(TutorSequenceId::HelperControls).IsSequenceCompleted()) {
        const Level& level = _levels->Get(LevelId::Desert);
        _sceneLoadService->LoadScene(EnumName(level.Config->SceneId), level, false);
    } else {
        _sceneLoadService->LoadScene(_settings.MenuSceneName, {}, false);
    }
}

}  // namespace ui
