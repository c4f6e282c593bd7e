/*
 * Connects a set of toggles and language buttons to the services behind them. Inject resolves the
 * services, copies their present state into the controls, then subscribes. From then on a
 * control's event goes straight to its service; only the language label has to be refreshed by
 * hand.
 */
#include "ui/dialogs/SettingsDialog.h"

#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/render/Graphics.h"

namespace ui {

void SettingsDialog::Inject(Container& container) {
    _audioService = container.Resolve<AudioService>();
    _vibrations = &container.Resolve<VibrationsUtility>();
    // In this order, so that opening the dialog changes nothing.
    SetControlsValues();
    ListenToControls();
}

void SettingsDialog::SetControlsValues() {
    _settings.MusicToggle->SetIsOn(_audioService->IsGroupActive(MusicGroupName));
    _settings.SoundsToggle->SetIsOn(_audioService->IsGroupActive(SoundsGroupName));
    // Graphics has two positions here, 1 for on and 0 for off; any other quality shows as off.
    _settings.GraphicsToggle->SetIsOn(World::Get<Graphics>().Quality() == 1);
    _settings.VibrationToggle->SetIsOn(_vibrations->IsVibrationsActive());
    UpdateLanguageLabel();
}

void SettingsDialog::ListenToControls() {
    _settings.MusicToggle->ValueChanged.Subscribe(
        this, [this](bool isOn) { _audioService->SetActiveGroup(MusicGroupName, isOn); });
    _settings.SoundsToggle->ValueChanged.Subscribe(
        this, [this](bool isOn) { _audioService->SetActiveGroup(SoundsGroupName, isOn); });
    _settings.GraphicsToggle->ValueChanged.Subscribe(
        this, [](bool isOn) { World::Get<Graphics>().SetQuality(isOn ? 1 : 0); });
    _settings.VibrationToggle->ValueChanged.Subscribe(this, &SettingsDialog::OnVibrationChanged);
    _settings.NextLanguageButton->Clicked.Subscribe(this, [this] { OnLanguageButtonClick(true); });
    _settings.PrevLanguageButton->Clicked.Subscribe(this, [this] { OnLanguageButtonClick(false); });
}

void SettingsDialog::OnVibrationChanged(bool isOn) {
    _vibrations->SetVibrationsActive(isOn);
    // A sample pulse answers switching on, after the setting is in force; switching off gives
    // none.
    if (isOn) _vibrations->Vibrate(HapticPattern::Success);
}

void SettingsDialog::OnLanguageButtonClick(bool isNextBtn) {
    Localization& localization = Localization::Get();
    const std::vector languages = localization.Languages();
    const auto count = std::ssize(languages);
    const auto current = std::ranges::find(languages, localization.Language());
    // A language that is not in the list counts as -1, so that the next button starts at the first
    // one.
    const auto index = current == languages.end() ? -1 : current - languages.begin();
    // Wraps round at both ends: of three languages, going back from index 0 gives (0 - 1 + 6) % 3
    // = 2. The sum can fall to -2, so a single count would not keep it from going negative in a
    // list of one.
    localization.SetLanguage(languages[(index + (isNextBtn ? 1 : -1) + 2 * count) % count]);
    UpdateLanguageLabel();
}

void SettingsDialog::UpdateLanguageLabel() {
    _settings.LanguageLabel->SetTerm("Lang_" + Localization::Get().Language());
}

}  // namespace ui
