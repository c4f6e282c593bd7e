/*
 * Builds the settings dialog as one column: four lines with a switch each, then a taller panel for
 * choosing the language. The references to the widgets gather in one settings value, which goes to
 * the SettingsDialog component once the last of them is made.
 */
#include "ui/dialogs/SettingsDialog.h"

#include "content/dialogs/RunDialogs.h"

namespace content {

namespace {

constexpr float LineWidth = 556;
// Used both to place the switch and to reserve its room beside the caption, so the two stay in
// step.
constexpr float SwitchMargin = 14;
/// Between a caption and its switch; a long caption wraps or shrinks before it comes closer.
constexpr float CaptionGap = 24;

void AddCaption(UiParent line, std::string icon, std::string term) {
    AddIcon(line, Place::Left({64, 64}, {18, 0}), std::move(icon));
    // The icon ends at 18 + 64 = 82, which leaves 16 before the text. On the right the text stops
    // short by the switch's width plus 14 + 24 = 38.
    AddLabel(line, Place::Fill({98, 8, SwitchMargin + ToggleSize.x + CaptionGap, 8}), std::move(term),
             Styles::Heading(Colors::White, TextAlign::Left));
}

Toggle& AddSwitch(UiParent list, std::string name, std::string icon, std::string term) {
    Image& line = AddInset(list, Place::Sized(LineWidth, 100));
    AddCaption(line, std::move(icon), std::move(term));
    return AddToggle(line, std::move(name), Place::Right({}, {SwitchMargin, 0}));
}

void BuildSettingsDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {620, 770}, "Settings_Title");
    RectTransform& list = AddColumn(frame.Body, Place::Fill());
    // Initializers run in the order written, so this is also the order of the lines on the screen.
    SettingsDialog::Settings settings{
        .CloseButton = frame.Close,
        .MusicToggle = AddSwitch(list, "music", "icons/Music", "Settings_Music"),
        .SoundsToggle = AddSwitch(list, "sounds", "icons/Sound", "Settings_Sounds"),
        .GraphicsToggle = AddSwitch(list, "graphics", "icons/Quality", "Settings_Graphics"),
        .VibrationToggle = AddSwitch(list, "vibration", "icons/Vibration", "Settings_Vibration")};

    Image& language = AddInset(list, Place::Sized(LineWidth, 200));
    // The caption's band of 96 and the chooser's 84 + 18 make 198 of the panel's 200.
    AddCaption(AddNode(language, "Caption", Place::TopBand(96)), "icons/Language", "Settings_Language");
    RectTransform& chooser = AddNode(language, "Chooser", Place::BottomBand(84, 18, 18));
    settings.PrevLanguageButton = AddIconButton(chooser, "previous-language", Place::Left({88, 84}), "icons/ArrowLeft");
    settings.NextLanguageButton = AddIconButton(chooser, "next-language", Place::Right({88, 84}), "icons/ArrowRight");
    // The insets of 96 clear the 88 wide arrows by 8. No term is given here, so the text has to be
    // set through LanguageLabel.
    settings.LanguageLabel = AddText(chooser, Place::Fill({96, 0, 96, 0}), Styles::Sized(38, Palette::Yellow));
    root.Add<SettingsDialog>(settings);
}

}  // namespace

void DefineSettingsDialog() {
    DefineDialog(SettingsDialog::DialogName, BuildSettingsDialog);
}

}  // namespace content
