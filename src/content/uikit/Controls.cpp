/*
 * Assembles the kit's interactive controls from plain images, nodes and engine components. Buttons
 * build on one another: `AddBlankButton` makes the raised image with its feedback, and `AddButton`
 * and `AddIconButton` put content on its face. Both kinds of scrolling list start from
 * `AddScrollView` and differ in who places the rows. The returned references point at components
 * in the scene, which callers go on configuring.
 */
#include "content/uikit/Controls.h"

#include "engine/canvas/Canvas.h"
#include "foundation/view/CustomToggleExtension.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/effects/ButtonScaleEffect.h"
#include "ui/widgets/effects/ButtonSound.h"
#include "ui/widgets/effects/ShineEffect.h"

namespace content {

namespace {

ScrollView& AddScrollView(UiParent parent, const Placement& place) {
    SceneObject& view = AddNode(parent, "Scroll", place).Object();
    view.Add<RectMask>();
    // The content starts with no height; `AddScrollList` adds a fitter that gives it one.
    return view.Add<ScrollView>({.Content = AddNode(view, "Content", Place::TopBand(0))});
}

}  // namespace

std::string ButtonSprite(ButtonColor color) {
    // The names must stay in the order of `ButtonColor`, as the enumerator's value is the index:
    // `Blue` is 2 and gives "ui/button_blue". A value past the end makes `at` throw.
    constexpr std::array Names{"yellow", "green", "blue", "red", "grey"};
    return fmt::format("ui/button_{}", Names.at(static_cast<size_t>(color)));
}

Placement ButtonFace() {
    // The uneven 15 and 5 shift the face up, clear of the lip.
    return Place::Fill({12, 15, 12, 5});
}

void AddFeedback(Button& button, std::string sound) {
    button.Object().Add<ButtonSound>({.Button = button, .Sound = std::move(sound)});
    button.Object().Add<ButtonScaleEffect>({.Button = button});
}

Button& MakeButton(UiParent element, std::string name) {
    return WithFeedback(element.Object().Add<Button>({.Name = std::move(name)}), "ui/click");
}

Button& AddBlankButton(UiParent parent, std::string name, const Placement& place, ButtonColor color) {
    // The pivot is moved to the middle so that the squash shrinks the button towards its centre
    // and not towards a corner.
    SceneObject& object = AddImage(parent, Place::PivotedInMiddle(place), ButtonSprite(color)).Object();
    // Has to come before the name is moved into the button's settings.
    object.SetName(name);
    return WithFeedback(
        object.Add<Button>({.Name = std::move(name), .DisabledSprite = ButtonSprite(ButtonColor::Grey)}), "ui/click");
}

Button& AddButton(UiParent parent, std::string name, const Placement& place, ButtonColor color, std::string term,
                  std::string icon) {
    Button& button = AddBlankButton(parent, std::move(name), place, color);
    const float height = RectOf(button).Size().y;
    RectTransform& face = AddNode(button, "Face", ButtonFace());
    // Sizes follow the button's height: at 112 the icon is 67.2 and the text 42.56. The text stops
    // at 26 for buttons under about 68 and at 52 above about 137. Without an icon the size is 0,
    // and the label starts at the plain margin of 4.
    const float iconSize = icon.empty() ? 0 : height * 0.6f;
    if (!icon.empty()) AddIcon(face, Place::Left(Vec2(iconSize), {4, 0}), std::move(icon));
    AddLabel(face, Place::Fill({4 + iconSize, 0, 4, 0}), std::move(term),
             Styles::Sized(std::clamp(height * 0.38f, 26.f, 52.f)));
    return button;
}

Button& AddIconButton(UiParent parent, std::string name, const Placement& place, std::string icon, ButtonColor color) {
    Button& button = AddBlankButton(parent, std::move(name), place, color);
    // These are the insets of `ButtonFace` with 4 more above and below.
    AddIcon(button, Place::Fill({12, 19, 12, 9}), std::move(icon));
    return button;
}

SceneObject& AddShine(const Button& button) {
    SceneObject& window = AddNode(button, "Shine", Place::Fill({10, 16, 10, 5})).Object();
    window.Add<RectMask>();
    // At 200 long the tilted streak reaches past the top and bottom of a usual button, and the
    // mask cuts off its ends.
    SceneObject& streak = AddImage(window, Place::Center({36, 200}), {}, Colors::White.WithAlpha(0.35f)).Object();
    streak.SetLocalRotation(Euler(0, 0, -20));
    streak.Add<ShineEffect>();
    return window;
}

Text& LabelOf(const Component& control) {
    // The control must have a `Text` beneath it, so this does not suit an icon button.
    return *Ref(control.Object().GetInChildren<Text>());
}

Toggle& AddToggle(UiParent parent, std::string name, Placement place, bool isOn) {
    // `place` is taken by value because its size is overwritten here.
    place.Size = ToggleSize;
    SceneObject& object = AddNode(parent, name, Place::PivotedInMiddle(place)).Object();
    Image& track = AddPill(object, Place::Center({116, 54}));
    Image& filling = AddImage(track, Place::Left({106, 44}, {5, 0}), "ui/toggle_fill");
    Image& handle = AddIcon(filling, Place::Left({66, 66}), "ui/knob");
    // `WithFeedback` returns the type it is given, so the result is still a `Toggle` and not a
    // plain `Button`.
    Toggle& toggle = WithFeedback(object.Add<Toggle>({.Name = std::move(name), .IsOn = isOn}), "ui/toggle");
    object.Add<CustomToggleExtension>({.FillingImage = filling, .Handle = RectOf(handle), .AdditionalXAxisOffset = 10});
    return toggle;
}

Slider& AddProgressBar(UiParent parent, const Placement& place, Color color) {
    Image& track = AddImage(parent, place, "ui/bar_track");
    // The channel keeps the filling 4 units inside the track on all sides, however full the bar
    // is.
    Image& filling = AddImage(AddNode(track, "Channel", Place::Fill(4)), Place::Fill(), "ui/bar_fill", color);
    // Code that looks for the filling by name depends on this one.
    filling.Object().SetName("Filling");
    return track.Object().Add<Slider>({.Filling = RectOf(filling)});
}

Slider& AddWorldBar(SceneObject& parent, const Vec3& localPosition, Vec2 size, Color color) {
    // Scaled so that the bar has the proportions of the kit's own, however thin it is.
    constexpr float HeightInUnits = 26;
    // A bar of 1.3 by 0.13 metres gets 26 / 0.13 = 200 units per metre and is laid out as 260 by
    // 26. The height must be above zero, as it is the divisor.
    const float unitsPerMetre = HeightInUnits / size.y;
    SceneObject& sign = parent.AddChild("Bar", localPosition);
    sign.Add<Canvas>({.UnitsPerMetre = unitsPerMetre});
    return AddProgressBar(sign, Place::Center(size * unitsPerMetre), color);
}

ScrollView& AddScrollList(UiParent parent, const Placement& place, float spacing, const Insets& padding) {
    ScrollView& view = AddScrollView(parent, place);
    SceneObject& content = view.Content().Object();
    content.Add<LinearLayout>(
        {.Direction = LayoutDirection::Column, .Spacing = spacing, .Padding = padding, .StretchAcross = true});
    // The content grows with its rows, which gives the view something to scroll.
    content.Add<ContentFitter>({.Height = true});
    return view;
}

void AddScrollIndicator(ScrollView& list, float inset) {
    constexpr float Width = 12;
    // The track belongs to the list and not to its content, so it stays put during scrolling. It
    // is stretched from bottom to top, so its height is relative: with an inset of 4, a list 600
    // high gets a track of 592.
    RectTransform& track = AddNode(list, "ScrollIndicator",
                                   {.AnchorMin = {1, 0},
                                    .AnchorMax = {1, 1},
                                    .Pivot = {1, 0.5f},
                                    .Position = {-inset, 0},
                                    .Size = {Width, -2 * inset}});
    AddImage(track, Place::Fill(), "ui/rounded", Palette::Slate);
    Image& thumb = AddImage(track, Place::Fill(), "ui/rounded", Palette::Yellow);
    list.Object().Add<ScrollIndicator>({.View = list, .Track = track, .Thumb = RectOf(thumb)});
}

RecyclingList& AddRecyclingList(UiParent parent, const Placement& place, Template cell, const Grid& grid) {
    // There is no layout or fitter here, unlike in `AddScrollList`: the cells are arranged by
    // `grid`.
    return AddScrollView(parent, place).Object().Add<RecyclingList>({.CellTemplate = cell, .Cells = grid});
}

Joystick& AddJoystick(UiParent parent, const Placement& place) {
    RectTransform& zone = AddNode(parent, "Joystick", place);
    Image& base = AddIcon(zone, Place::Bottom({220, 220}, {0, 110}), "ui/joystick_base");
    // The knob is a child of the base, so it goes along when the base moves to the touch.
    Image& knob = AddIcon(base, Place::Center({104, 104}), "ui/joystick_knob");
    return zone.Object().Add<Joystick>({.Base = RectOf(base), .Knob = RectOf(knob)});
}

}  // namespace content
