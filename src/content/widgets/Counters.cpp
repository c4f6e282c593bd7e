/*
 * Builds the counters of the top bar and the display of a price. A counter has a root, which
 * carries the placement and the view, and under it a face, which holds all that is drawn. The
 * panel makes three such counters and hangs a countdown on the fuel's.
 */
#include "content/widgets/Counters.h"

#include "ui/widgets/counters/ResourceCounterTimer.h"
#include "ui/widgets/effects/Reaction.h"

namespace content {

namespace {

/// Between two shares of the parent's width.
Placement Span(float left, float right) {
    // The width is relative to the anchors: in a parent 700 wide, Span(0, 0.29f) is 203 - 16 = 187
    // units wide.
    return {.AnchorMin = {left, 0.5f}, .AnchorMax = {right, 0.5f}, .Size = {-16, CounterHeight}};
}

void AddRefillTimer(UiParent counter, CountableItemId id) {
    Image& plate = AddPill(counter, Place::Bottom({112, 36}, {4, -24}));
    AddIcon(plate, Place::Left({26, 26}, {7, 0}), "icons/Clock");
    Text& time = AddText(plate, Place::Fill({32, 0, 6, 0}), Styles::Number(22, Palette::Yellow));
    // The timer sits on the counter and not on the plate it is given, so switching the plate off
    // leaves the timer's own object on.
    counter.Object().Add<ResourceCounterTimer>({id, plate.Object(), time});
}

}  // namespace

UIResourceCounterView& AddResourceCounter(UiParent parent, const Placement& place, CountableItemId id,
                                          std::string buttonName) {
    // Read before buttonName is moved away below. Without a name the button and the flight target
    // stay empty references, and the insets no longer leave room for the plus.
    const bool hasPlus = !buttonName.empty();
    SceneObject& root = AddNode(parent, EnumName(id), Place::PivotedInMiddle(place)).Object();
    SceneObject& face = AddNode(root, "Face").Object();
    AddPill(face, Place::Fill({18, 11, hasPlus ? 10.f : 0.f, 11}));
    Image& icon = AddIcon(face, Place::Left({58, 58}, {-4, 0}), CountableItemConfig::Of(id).Icon);
    // The fuel's pill is sized for two digits, but more can be bought.
    TextStyle style = Styles::Number(28);
    // This changes a copy of the style, so other numbers keep their usual smallest size.
    style.MinSize = 10;
    Text& amount = AddText(face, Place::Fill({52, 12, hasPlus ? 40.f : 12.f, 12}), style);
    Ref<Button> button;
    Ref<RectTransform> flightTarget;
    if (hasPlus) {
        flightTarget = RectOf(icon);
        AddIcon(face, Place::Right({42, 42}), "icons/Plus");
        button = MakeButton(face, std::move(buttonName));
    }
    auto& counter = root.Add<UIResourceCounterView>(
        {.Text = amount, .ObservableItem = id, .FlyingResourcesTarget = flightTarget, .PlusButton = button});
    // The shake is put on the face, so the root keeps its place, and so does the countdown, which
    // is a child of the root. The view must exist first, since the reaction takes its event.
    face.Add<Reaction>(counter.OnHaveNotEnoughAmount, Reaction::Settings{.Move = Reaction::Motion::Shake});
    return counter;
}

ResourceCountersPanel& AddResourceCountersPanel(UiParent parent, const Placement& place) {
    SceneObject& panel = AddNode(parent, "Counters", place).Object();
    // Fuel is made ahead of the others because its countdown needs it. Gems and money are made
    // inside the braces, from left to right, so the children stand in the order of their shares.
    UIResourceCounterView& fuel = AddResourceCounter(panel, Span(0, 0.29f), CountableItemId::Fuel, "counters/fuel");
    AddRefillTimer(fuel, CountableItemId::Fuel);
    return panel.Add<ResourceCountersPanel>(
        {fuel, AddResourceCounter(panel, Span(0.29f, 0.635f), CountableItemId::Gems, "counters/gems"),
         AddResourceCounter(panel, Span(0.635f, 1), CountableItemId::Money, "counters/money")});
}

CountableAmountDisplay& AddPriceDisplay(UiParent parent, const Placement& place) {
    Image& plate = AddPill(parent, place);
    const IconValue line = AddIconValue(plate, Place::Fill(), {}, 28);
    plate.Object().Add<LayoutElement>();
    auto& resizer = plate.Object().Add<LayoutElementTextResizer>({.Text = line.Value});
    // The capsule is drawn at its size around this price, and widens or narrows with the one it shows.
    line.Value.SetText("10.5K/2.5K");
    // This has to come after SetText, while the sample price is in the text; a call before it
    // would find the text still empty.
    resizer.CollectData();
    return plate.Object().Add<CountableAmountDisplay>({.Text = line.Value,
                                                       .Icon = line.Icon,
                                                       .ShowTotalAmount = true,
                                                       .PaintIfNotEnough = true,
                                                       .LayoutElementResizer = resizer});
}

}  // namespace content
