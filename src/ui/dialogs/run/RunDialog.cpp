/*
 * Gives run dialogs their services and holds the pause from Show until destruction, not merely
 * until Hide. An override of Show must call this one, or the run goes on behind the dialog.
 */
#include "ui/dialogs/run/RunDialog.h"

#include "engine/canvas/graphics/Groups.h"
#include "kit/audio/AudioService.h"

namespace ui {

void RunDialog::Inject(Container& container) {
    _container = container;
    _pauseService = container.Resolve<PauseService>();
}

void RunDialog::Show() {
    DialogView::Show();
    _pauseService->Hold(this);
}

void RunDialog::OnDestroy() {
    // Empty if the dialog is destroyed before Inject.
    if (_pauseService) _pauseService->Release(this);
}

void RunDialog::LockButtons() {
    Object().Require<CanvasGroup>().SetInteractable(false);
}

void RunDialog::PlaySound(std::string_view name) const {
    _container->Resolve<AudioService>().Player().PlaySound(Sound(name));
}

}  // namespace ui
