/*
 * Silences the effects while the pause dialog is up and handles the way out of the run. Leaving
 * goes through a second dialog: AskToExit opens it with a callback, its Exit calls that back, and
 * Leave loads the menu. The pause dialog stays until the new scene is loaded, and its Hide then
 * brings the effects back. Show must come before Hide, because it resolves the audio service that
 * Hide uses.
 */
#include "ui/dialogs/run/PauseDialog.h"

#include "foundation/scenes/SceneId.h"
#include "foundation/scenes/SceneLoadService.h"
#include "kit/audio/AudioService.h"
#include "kit/dialog/IDialogService.h"
#include "ui/dialogs/SettingsDialog.h"

namespace ui {

namespace {

constexpr const char* EffectsGroupName = "Effects";

}  // namespace

void PauseDialog::Show() {
    RunDialog::Show();
    _audioService = Services().Resolve<AudioService>();
    _audioService->SetGroupVolumeWithoutSaving(EffectsGroupName, 0);
    _settings.ExitButton->Clicked.Subscribe(this, &PauseDialog::AskToExit);
    _settings.SettingsButton->Clicked.Subscribe(this, [this] {
        Services().Resolve<IDialogService>().CallDialog(SettingsDialog::DialogName, SourceContext::PROJECT_CONTEXT);
    });
    _settings.UpgradedAbilities.Show(GetArgs<Args>()->AlreadyUpgradedAbilities);
}

void PauseDialog::Hide() {
    // No switch of the player's drives this group, so a saved silence would last for ever.
    if (!_audioService->IsGroupActive(EffectsGroupName)) _audioService->SetActiveGroup(EffectsGroupName, true);
    // The mute was never saved, so the stored volume is still the one to return to.
    _audioService->SetGroupVolumeWithoutSaving(EffectsGroupName, _audioService->GetGroupVolume(EffectsGroupName));
    RunDialog::Hide();
}

void PauseDialog::AskToExit() {
    // The question is a separate dialog and may be answered when this one is gone, hence the check
    // of the reference.
    const auto leave = [self = Ref(this)] {
        if (self) self->Leave();
    };
    Services().Resolve<IDialogService>().CallDialog(ExitDialog::DialogName, ExitDialog::Args{.Exited = leave},
                                                    SourceContext::PROJECT_CONTEXT);
}

void PauseDialog::Leave() {
    LockButtons();
    auto& scenes = Services().Resolve<SceneLoadService>();
    // Subscribed ahead of the load, so that its end cannot be missed.
    scenes.SceneLoaded.Subscribe(this, [this] {
        // A boss's entrance may have paused the run too, and is no longer there to continue it.
        Pause().Continue();
        Hide();
    });
    scenes.LoadScene(EnumName(SceneId::MainMenu));
}

ExitDialog::ExitDialog(const Settings& settings) : DialogView({.CloseButton = settings.CloseButton}) {
    settings.ExitButton->Clicked.Subscribe(this, &ExitDialog::Exit);
}

void ExitDialog::Exit() {
    GetArgs<Args>()->Exited();
    Hide();
}

}  // namespace ui
