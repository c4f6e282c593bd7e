/*
 * Answers the main page's buttons by opening dialogs through the dialog service.
 */
#include "ui/menu/main/MainScreenPageController.h"

#include "engine/di/Container.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/quests/QuestsDialog.h"

namespace ui {

void MainScreenPageController::Inject(Container& container) {
    _dialogs = container.Resolve<IDialogService>();
    _tutorController = container.Resolve<TutorController>();
}

void MainScreenPageController::OpenTasksDialog() {
    // The empty braces stand for the DialogArgs base. The level is copied, so a later step in the
    // picker does not change what the dialog was given.
    _dialogs->CallDialog(QuestsDialog::DialogName, QuestsDialog::Args{{}, _settings.Picker->SelectedLevel()},
                         SourceContext::PROJECT_CONTEXT);
}

void MainScreenPageController::OpenSettingsDialog() {
    _dialogs->CallDialog(SettingsDialog::DialogName, SourceContext::PROJECT_CONTEXT);
}

}  // namespace ui
