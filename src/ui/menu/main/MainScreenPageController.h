#pragma once

#include "kit/dialog/IDialogService.h"
#include "ui/menu/main/LevelPicker.h"
#include "ui/tutorial/TutorController.h"

namespace ui {

/// Opens the main page's dialogs, and keeps the quests out of sight during the tutorial.
class MainScreenPageController final : public Component {
public:
    struct Settings {
        Ref<LevelPicker> Picker;
        Ref<SceneObject> QuestsChest;
    };
    explicit MainScreenPageController(Settings settings) : _settings(std::move(settings)) {}

    void OpenTasksDialog();
    void OpenSettingsDialog();
    void SwitchQuestsChestActivity() { _settings.QuestsChest->SetActive(_tutorController->AllTutorsCompleted()); }

private:
    void Inject(Container& container) override;
    void OnStart() override { SwitchQuestsChestActivity(); }

    Settings _settings;
    Ref<IDialogService> _dialogs;
    Ref<TutorController> _tutorController;
};

}  // namespace ui
