/*
 * Builds the equipment page in two halves: above, the turning car with its four slots and two
 * stats, and below, a panel with the tool buttons and the list of items. A pop-up for the chosen
 * item lies over both. Each part returns its controller or its buttons, and
 * EquipmentPageController receives them all at the end. The car and the page then react to the
 * controller's events with sounds and motion.
 */
#include "content/equipment/EquipmentParts.h"
#include "content/equipment/EquipmentTemplates.h"
#include "engine/data/Resources.h"
#include "ui/equipment/page/EquipmentPageController.h"
#include "ui/equipment/stats/StatsPanel.h"
#include "ui/tutorial/overlay/TutorMarkers.h"
#include "ui/widgets/effects/ButtonScaleEffect.h"

namespace content {

namespace {

// The list on the page creates its cards from this name, and DefineEquipmentPage registers it.
constexpr std::string_view InventoryCardTemplate = "Equipment/InventoryCard";

// The type's name is also the key of its EquipmentTypeConfig and the end of its control names, so
// Weapon gives "equipment/filter-Weapon" and "equipment/slot-Weapon". Renaming an enum value
// therefore reaches into the resources.
Ref<ActiveEquipmentCellView> AddSlot(SceneObject& slots, const Placement& place, EquipmentType type) {
    const std::string name = EnumName(type);
    SceneObject& slot = AddNode(slots, name, place).Object();

    Image& socket = AddSocket(slot, Place::Fill());
    AddIcon(socket, Place::Fill(26), Resources::Get<EquipmentTypeConfig>(name).EmptyIcon, Palette::LightSlate);
    // The negative inset lets the outline stand out by 5 on each side. As the toggle's checkmark
    // it shows which slot is selected.
    Image& outline = AddImage(socket, Place::Fill(-5), "ui/outline", Palette::Yellow);
    Toggle& toggle =
        WithFeedback(socket.Object().Add<Toggle>(
                         {.Name = "equipment/filter-" + name, .Checkmark = outline.Object(), .Group = slots}),
                     "ui/toggle");

    // Added after the socket, so that an item's card lies over the empty icon.
    auto& card = MakeInventoryItemView(AddNode(slot, "Item"), "equipment/slot-" + name);
    return slot.Add<ActiveEquipmentCellView>({type, toggle, card});
}

ActiveEquipmentsController& AddSlots(UiParent stage) {
    SceneObject& slots = AddNode(stage, "Slots", Place::Fill({20, 0, 20, 0})).Object();
    // The slots are 362 - 220 = 142 apart. A rack starts at 220 - 16 = 204 and is taller than a
    // slot by 142 + 28 = 170, so it shows 16 below the lower slot and 12 above the upper one. It
    // also stands out by 12 at each side, within the 20 left free around the slots.
    constexpr Vec2 Size(CardSide + 4), Upper(0, 362), Lower(0, 220);
    // Two racks keep the slots apart from the busy backdrop.
    constexpr Vec2 Rack = Size + Vec2(24, Upper.y - Lower.y + 28), Corner = Lower - Vec2(12, 16);
    // The racks are made before the slots in order to lie behind them.
    AddCard(slots, Place::BottomLeft(Rack, Corner), Palette::Slate);
    AddCard(slots, Place::BottomRight(Rack, Corner), Palette::Slate);
    return slots.Add<ActiveEquipmentsController>(
        {{AddSlot(slots, Place::BottomLeft(Size, Upper), EquipmentType::Weapon),
          AddSlot(slots, Place::BottomLeft(Size, Lower), EquipmentType::Bumper),
          AddSlot(slots, Place::BottomRight(Size, Upper), EquipmentType::Shield),
          AddSlot(slots, Place::BottomRight(Size, Lower), EquipmentType::Wheels)}});
}

void AddStats(UiParent stage) {
    RectTransform& row = AddRow(stage, Place::BottomBand(60, 12), 28);
    // Makes one plate and binds it to a property of the BaseValues group. The plates stand in the
    // order of the calls, damage first.
    const auto add = [&](std::string icon, std::string term, PropertyId id) {
        Text& value = AddStatPlate(row, Place::Sized(300, 60), std::move(icon), std::move(term));
        return Ref(value.Object().Add<PropertyGroupUIView>({{PropertyGroupId::BaseValues, id}, Counting(value)}));
    };
    row.Object().Add<StatsPanel>({{add(DamageIcon, "Equipment_Damage", PropertyId::BaseDamage),
                                   add(HealthIcon, "Equipment_Health", PropertyId::BaseHealthMaxAmount)}});
}

Button& AddTool(UiParent row, std::string name, ButtonColor color, std::string term, std::string icon) {
    // AddButton must have given the button a ButtonScaleEffect, since it is required just below.
    Button& button = AddButton(row, std::move(name), Place::Sized(220, 84), color, std::move(term), std::move(icon));
    // The page pulses these buttons itself.
    button.Object().Require<ButtonScaleEffect>().Destroy();
    LabelOf(button).SetSize(28);
    return button;
}

HighlightedEquipmentItemView& AddPopUp(UiParent page) {
    constexpr float Side = CardSide + 12;
    constexpr Vec2 ButtonSize(152, 78);
    // Between the buttons 338 - (13 + 78) - (15 + 78) = 154 is left for the card.
    SceneObject& popUp = AddImage(page, Place::Center({176, 338}), "ui/bubble").Object();
    popUp.SetName("PopUp");
    // The bubble takes touches itself, so that a tap beside its buttons does not reach the page
    // underneath.
    popUp.Require<Image>().SetRaycastTarget(true);
    Button& info =
        AddButton(popUp, "equipment/info", Place::Top(ButtonSize, {0, 13}), ButtonColor::Blue, "Equipment_btn_Info");
    // The term is only the label's first text. The view gets the label as well as the button, so
    // it can change the wording.
    Button& action = AddButton(popUp, "equipment/apply", Place::Bottom(ButtonSize, {0, 15}), ButtonColor::Green,
                               HighlightedEquipmentItemView::ApplyEquipmentLocTerm);
    info.Object().Add<UiTutorTarget>(UiTutorTargetType::MenuEquipmentHighlightedUpgrade);
    action.Object().Add<UiTutorTarget>(UiTutorTargetType::MenuEquipmentHighlightedApply);
    const EquipmentCard card = AddEquipmentCard(AddNode(popUp, "Item", Place::Center(Vec2(Side), {0, 3})), Side);
    return popUp.Add<HighlightedEquipmentItemView>({popUp.Add<CanvasGroup>(), action, info, LabelOf(action), card});
}

void BuildPage(SceneObject& root) {
    MakeElement(root, Place::Fill());
    RectTransform& stage = AddNode(root, "Stage", {.AnchorMin = {0, 0.5f}, .AnchorMax = {1, 1}});
    CarRotator& car = AddTurntable(stage, 176, "equipment/car", 0);
    ActiveEquipmentsController& slots = AddSlots(stage);
    AddStats(stage);

    // It reaches under the navigation bar, so that no gap shows between the two.
    constexpr float Overlap = 60;
    // The panel is 60 taller than the lower half and its centre is 30 lower, so its top edge stays
    // at the middle and all the excess goes below.
    Image& panel = AddPanel(
        root, {.AnchorMin = {0, 0}, .AnchorMax = {1, 0.5f}, .Position = {0, -Overlap / 2}, .Size = {0, Overlap}});
    // Three buttons of 220 with gaps of 10 make the row 680 wide. It ends 22 + 84 = 106 below the
    // panel's top, and the list starts at 114.
    RectTransform& tools = AddRow(panel, Place::TopBand(84, 22), 10);
    Button& garage = AddTool(tools, "equipment/garage", ButtonColor::Blue, "Equipment_Garage", "icons/Garage");
    Button& merge = AddTool(tools, "equipment/merge", ButtonColor::Yellow, "Equipment_Merge", "icons/Merge");
    Button& reset = AddTool(tools, "equipment/reset", ButtonColor::Blue, "Equipment_Reset", "icons/Disassemble");
    // The bottom inset takes back the overlap, so the list ends 6 above the page's lower edge and
    // not behind the navigation bar.
    EquipmentList::Settings inventory =
        AddItemList(panel, Place::Fill({18, Overlap + 6, 18, 114}), InventoryCardTemplate, "Equipment_InventoryEmpty");
    // The same name that the card template gives to its cards.
    inventory.ButtonName = "equipment/item";

    // The pop-up is made here, after the stage and the panel, so that it lies above them. The last
    // three are all buttons and their order is reset, merge, garage, so a mix-up would compile.
    auto& page = root.Add<EquipmentPageController>({inventory, slots, AddPopUp(root), reset, merge, garage});
    // Equipping makes the car bounce, while taking an item off has only a sound.
    React(car, page.ItemEquipped, {"ui/equip", Reaction::Motion::Bounce});
    React(root, page.ItemTakenOff, {"ui/unequip"});
}

}  // namespace

void DefineEquipmentPage() {
    Template::Define(InventoryCardTemplate, [](SceneObject& root) {
        MakeInventoryItemView(MakeElement(root, Place::Center(Vec2(CardSide))), "equipment/item");
    });
    Template::Define(EquipmentPageTemplate, BuildPage);
}

}  // namespace content
