/*
 * Builds the basic elements of a screen as children of a given parent. The pictures, texts, rows,
 * columns and grids all pass through AddNode, which makes a named child and gives it its rectangle
 * before a component is added to that child. Pictures share AddPicture and lines share AddLine, so
 * a change there reaches all their callers. What comes back is a reference to a component, which
 * converts to UiParent, so calls can be nested to put one element inside another.
 */
#include "content/uikit/Elements.h"

#include "foundation/view/Rotator.h"

namespace content {

namespace {

// The object is named after its sprite, or "Image" when it has none. The settings are read twice,
// for the name and for the component, so the sprite must not be moved out of them here.
Image& AddPicture(UiParent parent, const Placement& place, const Image::Settings& settings) {
    return AddNode(parent, settings.Sprite.empty() ? "Image" : settings.Sprite, place).Object().Add<Image>(settings);
}

RectTransform& AddLine(UiParent parent, const Placement& place, const LinearLayout::Settings& settings) {
    RectTransform& line = AddNode(parent, settings.Direction == LayoutDirection::Row ? "Row" : "Column", place);
    line.Object().Add<LinearLayout>(settings);
    return line;
}

}  // namespace

// Works on an object that already exists, such as the root that a template's builder is handed;
// AddNode uses it for new children.
RectTransform& MakeElement(SceneObject& root, const Placement& place) {
    return root.Add<RectTransform>(place);
}

RectTransform& AddNode(UiParent parent, std::string name, const Placement& place) {
    return MakeElement(parent.Object().AddChild(std::move(name)), place);
}

Image& AddImage(UiParent parent, const Placement& place, std::string sprite, Color tint) {
    return AddPicture(parent, place, {.Sprite = std::move(sprite), .Tint = tint});
}

// The pivot moves to the middle without moving the rectangle. Place::Left({26, 26}, {7, 0}) has
// its pivot on the left edge at x 7; here that becomes 7 + 0.5 * 26 = 20, with the pivot at 0.5.
Image& AddIcon(UiParent parent, const Placement& place, std::string sprite, Color tint) {
    return AddPicture(parent, Place::PivotedInMiddle(place),
                      {.Sprite = std::move(sprite), .Tint = tint, .Type = ImageType::Fitted});
}

Image& AddBackdrop(UiParent parent, std::string sprite) {
    return AddPicture(parent, Place::Fill(), {.Sprite = std::move(sprite), .Type = ImageType::Covering});
}

// At 4% opacity the pattern needs a ground behind it, so add it after that ground, as
// MakePageDialog does.
Image& AddPattern(UiParent parent) {
    return AddPicture(parent, Place::Fill(),
                      {.Sprite = "ui/pattern",
                       .Tint = Colors::White.WithAlpha(0.04f),
                       .Type = ImageType::Tiled,
                       .DetailScale = 1.25f});
}

Image& AddDimmer(UiParent parent, Color color) {
    return AddPicture(parent, Place::Fill(), {.Tint = color, .RaycastTarget = true});
}

Image& AddRays(UiParent parent, const Placement& place, Color tint) {
    Image& rays = AddIcon(parent, place, "icons/Rays", tint);
    // The rays turn about their own middle because AddIcon has put the pivot there; with AddImage
    // they would swing about the pivot of the given place.
    rays.Object().Add<Rotator>({.Axis = -Axis::Forward, .Speed = 18, .Targets = {rays.Object()}});
    return rays;
}

Image& AddPanel(UiParent parent, const Placement& place) {
    return AddPicture(parent, place, {.Sprite = "ui/panel", .RaycastTarget = true});
}

Image& AddInset(UiParent parent, const Placement& place) {
    return AddImage(parent, place, "ui/inset");
}

Image& AddCard(UiParent parent, const Placement& place, Color color) {
    return AddImage(parent, place, "ui/card", color);
}

Image& AddPill(UiParent parent, const Placement& place) {
    return AddImage(parent, place, "ui/pill");
}

Text& AddLabel(UiParent parent, const Placement& place, std::string term, const TextStyle& style) {
    return AddNode(parent, "Label", place).Object().Add<Text>({.Term = std::move(term), .Style = style});
}

Text& AddText(UiParent parent, const Placement& place, const TextStyle& style, std::string content) {
    return AddNode(parent, "Text", place).Object().Add<Text>({.Content = std::move(content), .Style = style});
}

RectTransform& AddRow(UiParent parent, const Placement& place, float spacing, Vec2 alignment) {
    return AddLine(parent, place, {.Direction = LayoutDirection::Row, .Spacing = spacing, .Alignment = alignment});
}

RectTransform& AddColumn(UiParent parent, const Placement& place, float spacing, Vec2 alignment) {
    return AddLine(parent, place, {.Direction = LayoutDirection::Column, .Spacing = spacing, .Alignment = alignment});
}

RectTransform& AddGrid(UiParent parent, const Placement& place, const Grid& grid) {
    RectTransform& node = AddNode(parent, "Grid", place);
    node.Object().Add<GridLayout>(grid);
    return node;
}

// The sizes follow from the text's: 28 gives a row 42 high, a 42 x 42 icon and a gap of 7.
IconValue AddIconValue(UiParent parent, const Placement& place, std::string sprite, float textSize) {
    const float height = textSize * 1.5f;
    RectTransform& row = AddRow(parent, place, textSize / 4);
    Image& icon = AddIcon(row, Place::Sized(height, height), std::move(sprite));
    // The width starts at zero because the ContentFitter sets it from the text. Number turns
    // wrapping off, so a narrow rectangle does not break the amount into lines.
    Text& value = AddText(row, Place::Sized(0, height), Styles::Number(textSize));
    value.Object().Add<ContentFitter>({.Width = true});
    return {row, icon, value};
}

}  // namespace content
