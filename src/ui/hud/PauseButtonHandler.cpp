/*
 * Opens the pause dialog when its button is clicked, unless another dialog is up, and hands it the
 * property groups active on the player's entity at that moment.
 */
#include "ui/hud/PauseButtonHandler.h"

#include "engine/di/Container.h"
#include "gameplay/player/PlayerControls.h"
#include "ui/dialogs/run/PauseDialog.h"

namespace ui {

void PauseButtonHandler::Inject(Container& container) {
    _dialogService = container.Resolve<IDialogService>();
    // The entity is looked up once, here; OpenDialog goes on asking this same one.
    _player = container.Resolve<PlayerControls>().ControlledObject().CurrentEntity();
}

void PauseButtonHandler::OpenDialog() {
    // Cards can come up between the press and the release.
    if (_dialogService->HasActiveDialog()) return;
    _dialogService->CallDialog(PauseDialog::DialogName,
                               PauseDialog::Args{.AlreadyUpgradedAbilities = _player->ActivePropertyGroups()});
}

}  // namespace ui
