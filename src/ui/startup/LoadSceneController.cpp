#include "ui/startup/LoadSceneController.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/di/Container.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/Version.h"
#include "foundation/scenes/SceneLoadService.h"

namespace ui {

void LoadSceneController::Inject(Container& container) {
    _sceneLoadService = &container.Resolve<SceneLoadService>();
}

void LoadSceneController::OnStart() {
    _settings.VersionText->SetText(fmt::format("v.{}", ApplicationVersion()));
    _gdprService.emplace(Object());
    _gdprService->Accepted.Subscribe(this, [this] { Run(ImitateLoading()); });
    _gdprService->Declined.Subscribe(this, [] { Lifecycle::Get().RequestQuit(); });
    _gdprService->ShowGdpr(true);
}

Task LoadSceneController::ImitateLoading() {
    _settings.LoadingBar->Object().SetActive(true);
    co_await Tweens::SliderValue(*_settings.LoadingBar, 1, _settings.LoadingDuration).SetEase(Ease::InOutSine);
    LoadScene();
}

void LoadSceneController::LoadScene() {
    _sceneLoadService->LoadScene(_settings.MenuSceneName, {}, false);
}

}  // namespace ui
