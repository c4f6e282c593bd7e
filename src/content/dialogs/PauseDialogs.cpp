/*
 * Builds the pause dialog, with two columns of ability slots above three buttons, and the question
 * asked before leaving a level. Each builder makes its widgets first and then adds the dialog
 * component to the root with references to them. DefinePauseDialogs registers both builders by
 * dialog name, along with the star template that the slots refer to by its string.
 */
#include "content/dialogs/RunDialogs.h"
#include "ui/dialogs/run/PauseDialog.h"

namespace content {

namespace {

constexpr int SlotsPerKind = 6;
/// Six weapons, and an evolution for each: the places beyond the first six show only when they are filled.
constexpr int WeaponSlots = 2 * SlotsPerKind;
constexpr const char* StarTemplate = "Pause/Star";

/// One of the two columns of abilities.
std::vector<Ref<AbilitySlot>> AddAbilities(UiParent parent, const Placement& place, std::string term, Color color,
                                           const std::string& tile, int count = SlotsPerKind) {
    Image& well = AddInset(parent, place);
    AddLabel(well, Place::TopBand(44, 14, 10), std::move(term), Styles::Heading(color));
    // The padding keeps a crowded column's last stars off the well's edge; three rows fit without it being felt.
    RectTransform& grid = AddGrid(
        well, Place::Fill({0, 0, 0, 68}),
        {.CellSize = {124, 152}, .Spacing = {14, 10}, .Padding = {.Bottom = 12}, .Columns = 2, .ShrinkToFit = true});
    std::vector<Ref<AbilitySlot>> slots;
    for (int i = 0; i < count; ++i) {
        SceneObject& slot = AddNode(grid, "Slot", Place::Sized(124, 152)).Object();
        // Weapon slots 6 to 11 start inactive but still go into the returned list, so whatever
        // fills one has to switch it on.
        slot.SetActive(i < SlotsPerKind);
        Image& background = AddImage(slot, Place::Top({124, 124}), "frames/Empty");
        Image& icon = AddIcon(background, Place::Fill(12));
        auto& stars = AddRow(slot, Place::BottomBand(28), -2).Object().Add<LevelStars>(StarTemplate);
        slots.emplace_back(slot.Add<AbilityPauseView>({background, icon, tile, stars}));
    }
    return slots;
}

void BuildPauseDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {680, 820}, "Pause_Title");
    // The frame's close button goes, so frame.Close must not be used below. The resume button
    // takes over the name "close".
    frame.Close.Object().Destroy();
    // Under the 68 of heading 490 is left, and three rows take 3 * 152 + 2 * 10 + 12 = 488, so six
    // slots keep their full size. Twelve would need 974 and are shrunk.
    constexpr Vec2 Column(302, 558);
    AbilitySlots slots{
        AddAbilities(frame.Body, Place::TopLeft(Column), "Abilities_Weapons", Palette::Blue, "frames/Rare",
                     WeaponSlots),
        AddAbilities(frame.Body, Place::TopRight(Column), "Abilities_Parts", Palette::Green, "frames/Uncommon")};
    Button& exit = AddIconButton(frame.Body, "exit", Place::BottomLeft({112, 112}), "icons/Home", ButtonColor::Red);
    Button& resume = AddButton(frame.Body, "close", Place::Bottom({356, 112}), ButtonColor::Yellow, "Pause_Continue");
    Button& settings = AddIconButton(frame.Body, "settings", Place::BottomRight({112, 112}), "icons/Settings");
    // The order here is resume, exit, settings, not the order of creation. All three are buttons,
    // so a swap would still compile.
    root.Add<PauseDialog>({resume, exit, settings, std::move(slots)});
}

void BuildExitDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {620, 520}, "Exit_Title");
    frame.Close.Object().Destroy();
    AddIcon(frame.Body, Place::Top({140, 140}, {0, 4}), "icons/Exit");
    AddLabel(frame.Body, Place::TopBand(120, 156, 8), "Exit_Warning", Styles::Sized(30));
    Button& exit = AddButton(frame.Body, "exit", Place::BottomLeft({268, 100}), ButtonColor::Red, "Exit_Leave");
    // Staying is what closes this dialog, so this button has the name "close" and comes first in
    // the component's list.
    Button& stay = AddButton(frame.Body, "close", Place::BottomRight({268, 100}), ButtonColor::Green, "Exit_Stay");
    root.Add<ExitDialog>({stay, exit});
}

}  // namespace

void DefinePauseDialogs() {
    DefineStar(StarTemplate, 27);
    DefineDialog(PauseDialog::DialogName, BuildPauseDialog);
    DefineDialog(ExitDialog::DialogName, BuildExitDialog);
}

}  // namespace content
