/*
 * Declares a dialog that is built from references to its controls and gets its services later,
 * through Inject, which also fills the controls and starts listening to them.
 */
#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "foundation/vibration/VibrationsUtility.h"
#include "kit/audio/AudioService.h"
#include "kit/dialog/DialogView.h"

namespace ui {

/// The switches for music, sounds, graphics and vibration, and the choice of language. Each acts at once.
class SettingsDialog final : public DialogView {
public:
    static constexpr std::string_view DialogName = "SettingsDialog";

    static constexpr const char* MusicGroupName = "Music";
    static constexpr const char* SoundsGroupName = "Sounds";

    struct Settings {
        // Handed on to DialogView by the constructor; the dialog itself subscribes nothing to it.
        Ref<Button> CloseButton;
        Ref<Toggle> MusicToggle;
        Ref<Toggle> SoundsToggle;
        Ref<Toggle> GraphicsToggle;
        Ref<Toggle> VibrationToggle;
        Ref<Button> NextLanguageButton;
        Ref<Button> PrevLanguageButton;
        Ref<Text> LanguageLabel;
    };
    explicit SettingsDialog(const Settings& settings)
        : DialogView({.CloseButton = settings.CloseButton}), _settings(settings) {}

private:
    void Inject(Container& container) override;
    void SetControlsValues();
    void ListenToControls();
    void OnVibrationChanged(bool isOn);
    void OnLanguageButtonClick(bool isNextBtn);
    void UpdateLanguageLabel();

    Settings _settings;
    Ref<AudioService> _audioService;
    // Null until Inject, and not owned: the toggle handlers use the container's object directly,
    // so it must live as long as they can fire.
    VibrationsUtility* _vibrations = nullptr;
};

}  // namespace ui
