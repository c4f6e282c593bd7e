/*
 * Builds the square cards of equipment and resources, with sizes taken as shares of the card's
 * side. A card with a view has three levels: the element that carries the view, a "Button" child
 * that fills it, and the pictures under that button. AddEquipmentButton and AddCountableButton
 * build the lower two and return the settings that the view is then added with. They read the
 * element's width, so it must have its rectangle before they are called.
 */
#include "content/widgets/ItemCards.h"

#include "ui/widgets/effects/PulseEffect.h"
#include "ui/widgets/items/RewardViews.h"

namespace content {

namespace {

// Takes the width alone, as cards are square: an element of 124 x 100 would get a card laid out
// for 124.
float SideOf(UiParent element) {
    return RectOf(element.Object()).Size().x;
}

/// The button is a child, so that its squash leaves the element's own scale to the element's owner.
Button& AddCardButton(UiParent element, std::string name) {
    SceneObject& object = AddNode(element, "Button").Object();
    // This test must come before the name is moved into the button.
    if (name.empty()) object.Add<CanvasGroup>({.Interactable = false, .BlocksRaycasts = false});
    return MakeButton(object, std::move(name));
}

CountableItemView::Settings AddCountableButton(UiParent element, std::string name = {}) {
    const float side = SideOf(element);
    Button& button = AddCardButton(element, std::move(name));
    Image& tile = AddImage(button, Place::Fill(), "frames/Common", Color::Hex(0xb4c6f0));
    // For a side of 200 the icon is 140 wide and raised by 12, so it ends 42 units above the
    // bottom. The amount's band runs from 8 to 72, and the two overlap by 30. The braces run from
    // left to right, which makes the icon a child of the tile before the amount.
    return {button, AddIcon(tile, Place::Center(Vec2(side * 0.7f), {0, side * 0.06f})),
            AddText(tile, Place::BottomBand(side * 0.32f, side * 0.04f, side * 0.07f), Styles::Number(side * 0.25f))};
}

Text& AddRewardName(UiParent element) {
    // The name hangs above the element: it is 64 high and its top is 76 units over the element's
    // top edge, so 12 units stay free between them.
    return AddText(element, Place::PivotedInMiddle(Place::Top({600, 64}, {0, -76})), Styles::Title());
}

RewardEntrance Entrance() {
    // Both curves start at 0, overshoot and settle at 1; the first peaks near 1.12, the second
    // near 1.7.
    return {Curve::Smooth({{0, 0}, {0.6f, 1.12f}, {1, 1}}), Curve::Smooth({{0, 0}, {0.65f, 1.7f}, {1, 1}})};
}

}  // namespace

EquipmentCard AddEquipmentCard(UiParent parent, float side) {
    Image& background = AddImage(parent, Place::Fill(), "frames/Common");
    Image& icon = AddIcon(background, Place::Center(Vec2(side * 0.74f), {0, side * 0.02f}));
    // A negative offset from a corner points outwards: with a side of 200 the socket sticks out by
    // 6 units at the top left, and the level's plate by 4 at the bottom right.
    Image& socket =
        AddIcon(background, Place::TopLeft(Vec2(side * 0.32f), Vec2(-side * 0.03f)), "ui/circle", Palette::Ink);
    Image& type = AddIcon(socket, Place::Fill(side * 0.035f));
    Image& plate =
        AddImage(background, Place::BottomRight(Vec2(0.56f, 0.28f) * side, Vec2(-side * 0.02f)), "frames/LevelCommon");
    // The level's text grows with the card but stays at 22 or more: a side of 200 gives 36, and a
    // side of 120 gives 21.6, which is raised to 22.
    return {background, icon, type, plate, AddText(plate, Place::Fill(), Styles::Number(std::max(22.f, side * 0.18f)))};
}

EquipmentItemView::Settings AddEquipmentButton(UiParent element, std::string name) {
    Button& button = AddCardButton(element, std::move(name));
    return {button, AddEquipmentCard(button, SideOf(element))};
}

EquipmentItemView& AddEquipmentItemView(UiParent parent, const Placement& place, std::string name) {
    SceneObject& element = AddNode(parent, "Item", Place::PivotedInMiddle(place)).Object();
    return element.Add<EquipmentItemView>(AddEquipmentButton(element, std::move(name)));
}

InventoryEquipmentItemView& MakeInventoryItemView(UiParent element, std::string name) {
    const EquipmentItemView::Settings view = AddEquipmentButton(element, std::move(name));
    // The arrow starts out clear, so it cannot be seen until it is given another colour.
    Image& arrow =
        AddIcon(*view.Card.Background, Place::BottomLeft({46, 46}, {-6, -2}), "icons/ArrowUp", Colors::Clear);
    auto& bobbing = arrow.Object().Add<PulseEffect>({.Multiplier = Vec2(1.25f), .LoopDuration = 0.9f});
    Image& sign =
        AddCard(*view.Card.Background, Place::PivotedInMiddle(Place::TopRight({72, 36}, {0, -6})), Palette::Red);
    AddLabel(sign, Place::Fill({3, 3, 3, 0}), "Equipment_New", Styles::Number(22));
    return element.Object().Add<InventoryEquipmentItemView>({.View = view,
                                                             .UpgradeAvailableArrow = arrow,
                                                             .UpgradeAvailableArrowAnimation = bobbing,
                                                             .NewSign = sign.Object()});
}

CountableItemView& AddCountableItemView(UiParent parent, const Placement& place, std::string name) {
    SceneObject& element = AddNode(parent, "Resource", Place::PivotedInMiddle(place)).Object();
    return element.Add<CountableItemView>(AddCountableButton(element, std::move(name)));
}

void DefineRewardTemplates() {
    // The root needs its rectangle first, because the button's card is sized from its width, here
    // 200. The button gets no name and so lets taps through.
    Template::Define(IRewardEquipmentView::DefaultTemplate, [](SceneObject& root) {
        MakeElement(root, Place::Center(Vec2(RewardSide)));
        root.Add<RewardEquipmentView>({AddEquipmentButton(root), AddRewardName(root), Entrance()});
    });
    Template::Define(IRewardCountableView::DefaultTemplate, [](SceneObject& root) {
        MakeElement(root, Place::Center(Vec2(RewardSide)));
        root.Add<RewardCountableView>({AddCountableButton(root), AddRewardName(root), Entrance()});
    });
}

}  // namespace content
