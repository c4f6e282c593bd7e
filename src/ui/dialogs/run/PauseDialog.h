#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/dialogs/cards/AbilityViews.h"
#include "ui/dialogs/run/RunDialog.h"

namespace kit {
class AudioService;
}

namespace ui {

/// Shows the player's abilities, and leads to the settings or out of the run.
class PauseDialog final : public RunDialog {
public:
    static constexpr std::string_view DialogName = "PauseDialog";

    struct Args : DialogArgs {
        std::vector<PropertyGroup*> AlreadyUpgradedAbilities;
    };
    struct Settings {
        Ref<Button> CloseButton;
        Ref<Button> ExitButton;
        Ref<Button> SettingsButton;
        AbilitySlots UpgradedAbilities;
    };
    explicit PauseDialog(Settings settings)
        : RunDialog({.CloseButton = settings.CloseButton}), _settings(std::move(settings)) {}

    void Show() override;
    void Hide() override;

private:
    void AskToExit();
    void Leave();

    Settings _settings;
    Ref<AudioService> _audioService;
};

/// Asks whether the player really wants to give the run up.
class ExitDialog final : public DialogView {
public:
    static constexpr std::string_view DialogName = "ExitDialog";

    struct Args : DialogArgs {
        std::function<void()> Exited;
    };
    struct Settings {
        Ref<Button> CloseButton;
        Ref<Button> ExitButton;
    };
    explicit ExitDialog(const Settings& settings);

private:
    void Exit();
};

}  // namespace ui
