/*
 * Builds the workbench's two dialogs, merging and resetting, on one layout: a bench with a large
 * cell above three small ones, and a list of cards below it. In merging, the lower cells take the
 * items and the upper one shows the result; resetting turns this round. Both make the cells first,
 * then the bench component that refers to them, and end with FinishDialog, which subscribes to the
 * bench's events and adds the list. Cells are components on their sockets, each with an item view
 * inside.
 */
#include "content/equipment/EquipmentParts.h"
#include "ui/equipment/workbench/ResetWorkbench.h"
#include "ui/equipment/workbench/Workbench.h"
#include "ui/equipment/workbench/WorkbenchDialog.h"
#include "ui/equipment/workbench/WorkbenchResultCell.h"

namespace content {

namespace {

constexpr std::string_view ListCardTemplate = "Equipment/WorkbenchCard";

// One large cell stands above a row of three.
constexpr float BenchHeight = 610;
constexpr float UpperSide = 172, UpperTop = 36;
// From the bench's top the upper cell takes 36 to 208 and the lower row 300 to 444, which leaves
// 166 for the button. With a pitch of 200 the lower cells have gaps of 56 between them.
constexpr float LowerSide = 144, LowerTop = 300, LowerPitch = 200;

void BuildListCard(SceneObject& root) {
    MakeElement(root, Place::Center(Vec2(CardSide)));
    const EquipmentItemView::Settings view = AddEquipmentButton(root, "item");
    // The state icon sits on the card's background, in its middle, and is shared by the blocked
    // and the applied state, so a card shows one of them at a time.
    root.Add<MergeEquipmentItemView>({.View = view,
                                      .StateIcon = AddIcon(*view.Card.Background, Place::Center({72, 72})),
                                      .BlockSprite = "icons/Lock",
                                      .AppliedSprite = "icons/Check",
                                      .FadeColor = Color::Hex(0x74798c)});
}

Image& AddUpperSocket(UiParent bench, std::string icon) {
    Image& socket = AddSocket(bench, Place::Top(Vec2(UpperSide), {0, UpperTop}));
    AddIcon(socket, Place::Fill(42), std::move(icon), Colors::White.WithAlpha(0.25f));
    return socket;
}

/// The column is -1, 0 or 1.
Image& AddLowerSocket(UiParent bench, float column, std::string icon = {}) {
    // Columns count from the middle, so -1 is 200 to the left of it and 1 is 200 to the right.
    Image& socket = AddSocket(bench, Place::Top(Vec2(LowerSide), {column * LowerPitch, LowerTop}));
    AddIcon(socket, Place::Fill(46), std::move(icon), Colors::White.WithAlpha(0.25f));
    return socket;
}

/// Joins the upper cell to the three lower ones; it scales from its bottom.
RectTransform& AddWires(UiParent bench, Color color) {
    // The gap between the cells is 92, and 16 more let the wires run 8 under each of them. They
    // span 200 to 308 from the top, so no end shows at a cell's edge. The width of 414 puts the
    // outer legs' middles at 200 on either side, right above the outer cells.
    constexpr float Thickness = 14, Height = LowerTop - UpperTop - UpperSide + 16;
    RectTransform& wires = AddNode(
        bench, "Wires", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, -LowerTop - 8}, {2 * LowerPitch + Thickness, Height}});
    constexpr Vec2 Leg(Thickness, Height / 2);
    // A full upright in the middle, a crossbar at half height and two legs going down from it.
    for (const Placement& place : {Place::Center({Thickness, Height}), Place::MiddleBand(Thickness),
                                   Place::BottomLeft(Leg), Place::BottomRight(Leg)}) {
        AddImage(wires, place, {}, color);
    }
    return wires;
}

// Adds no reaction, since the reset dialog also uses it for a result cell. The base cell gets its
// own in FinishDialog.
WorkbenchEquipmentCell& MakeCell(UiParent socket, std::string name = {}) {
    return socket.Object().Add<WorkbenchEquipmentCell>(AddEquipmentItemView(socket, Place::Fill(), std::move(name)));
}

// The base cell must exist already, because an added cell is tied to it.
WorkbenchAddCell& MakeAddCell(UiParent socket, std::string name, WorkbenchEquipmentCell& base) {
    EquipmentItemView& view = AddEquipmentItemView(socket, Place::Fill(), std::move(name));
    auto& cell = socket.Object().Add<WorkbenchAddCell>(view, base, view.Object().Add<CanvasGroup>());
    React(socket, cell.SettedUp, {"ui/equip", Reaction::Motion::Bounce});
    return cell;
}

/// The button, and the hint that stands in its place.
WorkbenchBase::Settings AddControls(UiParent bench, WorkbenchEquipmentCell& base, std::string name, ButtonColor color,
                                    std::string term, std::string icon, std::string hintTerm) {
    // Covers the same strip above the bottom edge as the button, so the two can take turns without
    // moving anything.
    Text& hint = AddLabel(bench, Place::BottomBand(108, 36, 48), std::move(hintTerm), Styles::Body(Palette::Muted));
    return {
        base,
        AddButton(bench, std::move(name), Place::Bottom({400, 104}, {0, 36}), color, std::move(term), std::move(icon)),
        hint.Object()};
}

WorkbenchDialog::Settings FinishDialog(const DialogFrame& frame, WorkbenchBase& bench, std::string sound,
                                       std::string emptyTerm) {
    // Centres the rays on the upper cell: 305 less 36 and 86 is 183 above the bench's middle.
    Image& burst = AddBurst(bench, 620, {0, BenchHeight / 2 - UpperTop - UpperSide / 2});
    React(burst, bench.Worked, {std::move(sound), Reaction::Motion::Burst});
    React(bench, bench.OnAddItemFailed, {"ui/error", Reaction::Motion::Shake});
    React(bench.BaseCell(), bench.BaseCell().SettedUp, {"ui/equip", Reaction::Motion::Bounce});
    return {frame.Close,
            AddItemList(frame.Body, Place::Fill({0, 0, 0, BenchHeight + 6}), ListCardTemplate, std::move(emptyTerm)),
            bench};
}

StatItem& AddResultStat(UiParent column, std::string icon) {
    const IconValue stat = AddIconValue(column, Place::Sized(190, 54), std::move(icon), 36);
    return stat.Root.Object().Add<StatItem>(stat.Value);
}

void BuildMergeDialog(SceneObject& root) {
    const DialogFrame frame = MakePageDialog(root, "Equipment_Merge");
    Image& panel = AddPanel(frame.Body, Place::TopBand(BenchHeight));
    AddWires(panel, Palette::Night);
    // The yellow wires lie exactly over the dark ones, and the result cell gets them to control;
    // the dark ones remain as the empty track.
    RectTransform& wires = AddWires(panel, Palette::Yellow);
    // Added before the result socket, so it lies behind it. The name and the stats take 220 on
    // each side of the 632, which leaves 192 in the middle for the cell of 172.
    Image& info = AddInset(panel, Place::PivotedInMiddle(Place::Top({632, 132}, {0, UpperTop + 22})));
    Text& name = AddText(info, Place::Left({206, 116}, {14, 0}), Styles::Sized(30));
    RectTransform& stats = AddColumn(info, Place::Right({206, 116}, {14, 0}), 2);

    WorkbenchEquipmentCell& base = MakeCell(AddLowerSocket(panel, -1, "icons/Plus"), "base");
    WorkbenchAddCell& first = MakeAddCell(AddLowerSocket(panel, 0, "icons/Plus"), "addition1", base);
    WorkbenchAddCell& second = MakeAddCell(AddLowerSocket(panel, 1, "icons/Plus"), "addition2", base);
    Image& result = AddUpperSocket(panel, "icons/Merge");
    result.Object().Add<WorkbenchResultCell>({base, AddEquipmentItemView(result, Place::Fill()), info.Object(),
                                              wires.Object(), name, AddResultStat(stats, DamageIcon),
                                              AddResultStat(stats, HealthIcon)});

    auto& bench = panel.Object().Add<Workbench>(
        {AddControls(panel, base, "merge", ButtonColor::Green, "Merge_btn", "icons/Merge", "Merge_Hint"), first,
         second});
    React(result, bench.AllCellContainValues, {.Move = Reaction::Motion::Bounce});
    root.Add<MergeEquipmentDialog>(FinishDialog(frame, bench, "ui/merge", "Merge_Empty"));

    // A second view in the upper cell's place, for the item that comes out of the merge. It is
    // added after FinishDialog so that it lies above the rays, and has no size until the Present
    // motion plays. Both that motion and its content come from the Merged event.
    EquipmentItemView& prize = AddEquipmentItemView(panel, Place::Top(Vec2(UpperSide), {0, UpperTop}));
    prize.Object().SetLocalScale(0);
    bench.Merged.Subscribe(&prize, &EquipmentItemView::SetView);
    React(prize, bench.Merged, {.Move = Reaction::Motion::Present});
}

Ref<WorkbenchCountableItemCell> MakeRefundCell(UiParent socket, std::string name) {
    return socket.Object().Add<WorkbenchCountableItemCell>(
        AddCountableItemView(socket, Place::Fill(), std::move(name)));
}

void BuildResetDialog(SceneObject& root) {
    const DialogFrame frame = MakePageDialog(root, "Equipment_Reset");
    Image& panel = AddPanel(frame.Body, Place::TopBand(BenchHeight));
    AddWires(panel, Palette::Night);
    // The item to take apart goes into the upper cell. Below it are an equipment cell on the left
    // and two cells for countable refunds.
    WorkbenchEquipmentCell& base = MakeCell(AddUpperSocket(panel, "icons/Disassemble"), "base");
    auto& bench = panel.Object().Add<ResetWorkbench>(
        {AddControls(panel, base, "reset", ButtonColor::Red, "Reset_btn", "icons/Disassemble", "Reset_Hint"),
         MakeCell(AddLowerSocket(panel, -1)),
         {MakeRefundCell(AddLowerSocket(panel, 0), "refund1"), MakeRefundCell(AddLowerSocket(panel, 1), "refund2")}});
    root.Add<ResetEquipmentDialog>(FinishDialog(frame, bench, "ui/disassemble", "Reset_Empty"));
}

}  // namespace

void DefineWorkbenchDialogs() {
    // Both dialogs make their lists from this card, by way of FinishDialog.
    Template::Define(ListCardTemplate, BuildListCard);
    DefineDialog(MergeEquipmentDialog::DialogName, BuildMergeDialog);
    DefineDialog(ResetEquipmentDialog::DialogName, BuildResetDialog);
}

}  // namespace content
