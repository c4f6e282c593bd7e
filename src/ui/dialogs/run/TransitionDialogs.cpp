/*
 * Two dialogs that lead to another scene: one loads it when its OK button is pressed, the other
 * whenever it is hidden.
 */
#include "ui/dialogs/run/TransitionDialogs.h"

#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneId.h"
#include "foundation/scenes/SceneLoadService.h"

namespace ui {

ArenaTransitionDialog::ArenaTransitionDialog(const Settings& settings)
    : DialogView({.CloseButton = settings.CloseButton}) {
    settings.OkButton->Clicked.Subscribe(this, &ArenaTransitionDialog::Proceed);
}

void ArenaTransitionDialog::Proceed() {
    constexpr size_t SceneIndex = 1;
    World::Get<Scenes>().Load(SceneIndex);
    // A dialog outlives a scene change, and would cover the new scene.
    Hide();
}

void LevelResultDialog::Inject(Container& container) {
    _sceneLoadService = container.Resolve<SceneLoadService>();
}

void LevelResultDialog::Hide() {
    // Hidden first, then the menu is loaded, so every way of closing this dialog ends there.
    DialogView::Hide();
    _sceneLoadService->LoadScene(EnumName(SceneId::MainMenu));
}

}  // namespace ui
