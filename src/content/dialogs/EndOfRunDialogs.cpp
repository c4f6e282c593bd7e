/*
 * Builds the dialogs that interrupt or end a run: revive, result, arena transition and level
 * result, plus the tile for one resource reward. Each builder lays out its widgets and then adds
 * the dialog component, which receives references to them. The result dialog is put together in
 * stages, its settings passing through AddStats and AddRewards before the component gets them.
 * DefineEndOfRunDialogs ties the builders to the names under which they are opened.
 */
#include "content/dialogs/RunDialogs.h"
#include "content/widgets/ItemCards.h"
#include "ui/dialogs/run/ResourceRewardView.h"
#include "ui/dialogs/run/ResultDialog.h"
#include "ui/dialogs/run/ReviveDialog.h"
#include "ui/dialogs/run/TransitionDialogs.h"
#include "ui/widgets/effects/PulseEffect.h"

namespace content {

namespace {

void BuildReviveDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {620, 680}, "Revive_Title");
    // Circles stacked from back to front make the dial: 300 of ink, a yellow ring of 284, and a
    // dark disc of 240 that covers its middle, so a band 22 wide remains visible.
    Image& dial = AddIcon(frame.Body, Place::Top({300, 300}, {0, 14}), "ui/circle", Palette::Ink);
    // The radial fill lets the dialog wind the ring down with the timer.
    Image& ring = AddNode(dial, "Ring", Place::Fill(8))
                      .Object()
                      .Add<Image>({.Sprite = "ui/circle", .Tint = Palette::Yellow, .Fill = FillMethod::Radial});
    AddIcon(dial, Place::Fill(30), "ui/circle", Palette::Night);
    Image& heart = AddIcon(dial, Place::Center({200, 200}, {0, -8}), "icons/Heart");
    heart.Object().Add<PulseEffect>({.Multiplier = Vec2(1.08f), .LoopDuration = 1});
    // Added after the heart, so the number stands in front of it.
    Text& timer = AddText(dial, Place::Center({160, 120}), Styles::Number(96));
    AddLabel(frame.Body, Place::TopBand(90, 336, 8), "Revive_Offer", Styles::Sized(30));

    Button& price = AddBlankButton(frame.Body, "price", Place::BottomLeft({196, 112}), ButtonColor::Green);
    // The icon is left empty, because the dialog receives both it and the amount to fill in.
    const IconValue amount = AddIconValue(price, Place::Center({170, 64}, {0, 5}), {}, 42);
    Button& video =
        AddButton(frame.Body, "ad", Place::BottomRight({346, 112}), ButtonColor::Yellow, "Revive_Free", "items/Ad");
    root.Add<ReviveDialog>({.CloseButton = frame.Close,
                            .AdButton = video,
                            .ResourceButton = price,
                            .TimerText = timer,
                            .TimerRing = ring,
                            .ResourceReviveImage = amount.Icon,
                            .ResourceReviveAmountText = amount.Value,
                            .TimerInSec = 9});
}

/// A plate with one figure of the run; gives the figure's text.
Text& AddStat(UiParent parent, const Placement& place, std::string icon, std::string term) {
    // The icon ends at 18 + 72 = 90, and both texts start at 104 to clear it.
    Image& plate = AddCard(parent, place, Palette::Slate);
    AddIcon(plate, Place::Left({72, 72}, {18, 3}), std::move(icon));
    AddLabel(plate, Place::TopLeft({200, 30}, {104, 14}), std::move(term),
             Styles::Sized(24, Palette::Muted, TextAlign::Left));
    return AddText(plate, Place::TopLeft({200, 52}, {104, 42}), Styles::Number(44, Colors::White, TextAlign::Left));
}

// Fills its part of the settings, so it must run before the dialog component is added. The plates
// take 2 * 322 = 644 of the 660, leaving 16 between them.
void AddStats(UiParent page, ResultDialog::Settings& view) {
    RectTransform& stats = AddNode(page, "Stats", Place::Center({660, 112}, {0, 118}));
    view.ResultStatsObject = stats.Object();
    view.ZombiesResult = AddStat(stats, Place::Left({322, 112}), "icons/Skull", "Result_Kills");
    view.TimeResult = AddStat(stats, Place::Right({322, 112}), "icons/Clock", "Result_Time");
    Image& record = AddCard(stats, Place::PivotedInMiddle(Place::TopRight({150, 46}, {-6, -22})), Palette::Red);
    AddLabel(record, Place::Fill({6, 6, 6, 0}), "Result_Record", Styles::Number(24));
    record.Object().Add<PulseEffect>({.Multiplier = Vec2(1.1f), .LoopDuration = 1});
    // The object is stored, not the image, so that switching it takes the label and the pulse
    // along.
    view.NewRecordImage = record.Object();
}

void AddRewards(UiParent page, ResultDialog::Settings& view) {
    // Tall enough for three whole rows: as many rewards as a victory brings.
    Image& panel = AddPanel(page, Place::Center({660, 528}, {0, -216}));
    AddLabel(panel, Place::TopBand(44, 18, 20), "Result_Rewards", Styles::Heading(Palette::Yellow));
    // The viewport is 528 - 32 - 68 - 2 * 4 = 420 high. Less 24 of padding and two gaps of 12,
    // that leaves 124 for each of three rows.
    Image& well = AddInset(panel, Place::Fill({22, 32, 22, 68}));
    SceneObject& viewport = AddNode(well, "Scroll", Place::Fill(4)).Object();
    // Clips the rows that reach beyond the viewport once the grid grows taller than it.
    viewport.Add<RectMask>();
    RectTransform& grid =
        AddGrid(viewport, Place::TopBand(0),
                {.CellSize = Vec2(CardSide), .Spacing = {20, 12}, .Padding = Insets::All(12), .Columns = 4});
    // The grid starts with no height and takes it from its rows; without this the scroll view
    // would have nothing to scroll.
    grid.Object().Add<ContentFitter>({.Height = true});
    view.RewardList = viewport.Add<ScrollView>({.Content = grid});
    // Reads the list back from the settings, so the line that sets it has to come first.
    AddScrollIndicator(*view.RewardList);
    view.RewardsStatsObject = panel.Object();
    // The same side as the grid's cells and the tile of BuildResourceReward; change them together.
    view.RewardViewSize = CardSide;
    // Lies in the well and not in the grid, so it neither takes a cell nor scrolls.
    view.NoRewardsObject = AddLabel(well, Place::Fill(40), "Result_NoRewards", Styles::Body(Palette::Muted)).Object();
}

// Both outcomes share one set of widgets. Light, car and title are created without a look of their
// own, and the Victory and Defeat sets hold the colours, picture, text and sound for either case.
void BuildResultDialog(SceneObject& root) {
    MakeElement(root, Place::Fill());
    ResultDialog::Settings view{.Victory = {Color::Hex(0x1d5cab), Color::Hex(0xffe27a, 0.6f), "art/Victory",
                                            "Result_Victory", Palette::Yellow, "run/victory"},
                                .Defeat = {Color::Hex(0x3a2038), Color::Hex(0xff5a4a, 0.25f), "art/Defeat",
                                           "Result_Defeat", Palette::Red, "run/defeat"},
                                .BackgroundImage = AddDimmer(root, Colors::White)};
    AddPattern(root);
    RectTransform& page = AddNode(AddSafeArea(root), "Page", Place::Center({720, 1280}));
    view.LightImage = AddRays(page, Place::Center({820, 820}, {0, 346}));
    view.CarImage = AddIcon(page, Place::Center({391, 321}, {0, 346}));
    view.ResultText = AddText(page, Place::Center({680, 110}, {0, 556}), Styles::Sized(92));
    AddStats(page, view);
    AddRewards(page, view);
    view.ApplyButton =
        AddButton(page, "close", Place::Bottom({400, 112}, {0, 36}), ButtonColor::Yellow, "Result_Continue");
    // Comes last, when AddStats and AddRewards have filled the settings.
    root.Add<ResultDialog>(view);
}

void BuildArenaTransitionDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {620, 400}, "ArenaTransition_Title");
    AddIcon(frame.Body, Place::Top({140, 140}, {0, 10}), "icons/Exit");
    Button& ok = AddButton(frame.Body, "ok", Place::Bottom({356, 100}), ButtonColor::Green, "ArenaTransition_Ok");
    // The order matters: the frame's close button first, then the confirming one.
    root.Add<ArenaTransitionDialog>({frame.Close, ok});
}

void BuildLevelResultDialog(SceneObject& root) {
    const DialogFrame frame = MakeDialog(root, {620, 400}, "LevelResult_Title");
    // Leaves the yellow button as the one way out; it takes the role of CloseButton below. The
    // frame's Close must not be used after this.
    frame.Close.Object().Destroy();
    AddIcon(frame.Body, Place::Top({140, 140}, {0, 10}), "icons/Home");
    Button& close = AddButton(frame.Body, "close", Place::Bottom({356, 100}), ButtonColor::Yellow, "Result_Continue");
    root.Add<LevelResultDialog>(DialogView::Settings{.CloseButton = close});
}

// A square of the same side as the result grid's cells, with the amount laid over the icon's lower
// edge.
void BuildResourceReward(SceneObject& root) {
    MakeElement(root, Place::Sized(CardSide, CardSide));
    Image& icon = AddIcon(root, Place::Fill());
    root.Add<ResourceRewardView>({icon, AddText(root, Place::BottomBand(40), Styles::Number())});
}

}  // namespace

// Dialog names come from constants of the dialogs or their arguments, so code that opens them by
// those constants keeps working if a name changes.
void DefineEndOfRunDialogs() {
    Template::Define("Rewards/Resource", BuildResourceReward);
    DefineDialog(ReviveDialogArgs::DialogName, BuildReviveDialog);
    DefineDialog(ResultDialogArgs::DialogName, BuildResultDialog);
    DefineDialog(ArenaTransitionDialog::DialogName, BuildArenaTransitionDialog);
    DefineDialog(LevelResultDialog::DialogName, BuildLevelResultDialog);
}

}  // namespace content
