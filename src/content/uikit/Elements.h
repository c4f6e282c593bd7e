#pragma once

#include "content/uikit/Place.h"
#include "content/uikit/Theme.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/canvas/graphics/Image.h"

namespace content {

/// What a new element goes under: an object, or any component of it.
class UiParent {
public:
    UiParent(SceneObject& object) : _object(object) {}
    UiParent(const Component& component) : _object(component.Object()) {}

    SceneObject& Object() const { return _object; }

private:
    SceneObject& _object;
};

/// Gives a template's root its rectangle.
RectTransform& MakeElement(SceneObject& root, const Placement& place);
/// An empty rectangle.
RectTransform& AddNode(UiParent parent, std::string name, const Placement& place = Place::Fill());

/// A sprite stretched over the place; those of "ui/" keep their corners. Without a sprite, a plain colour.
Image& AddImage(UiParent parent, const Placement& place, std::string sprite, Color tint = {});
/// An undistorted picture; nothing while it has no sprite.
Image& AddIcon(UiParent parent, const Placement& place, std::string sprite = {}, Color tint = {});
/// A picture over the whole parent, cropped to its shape.
Image& AddBackdrop(UiParent parent, std::string sprite);
/// A faint pattern of nuts and bolts over the whole parent.
Image& AddPattern(UiParent parent);
/// Darkens the whole parent and stops taps.
Image& AddDimmer(UiParent parent, Color color = Palette::Dimmer);
/// Slowly turning rays, to go behind a prize.
Image& AddRays(UiParent parent, const Placement& place, Color tint = Palette::Yellow);

/// The raised slate panel. It stops taps.
Image& AddPanel(UiParent parent, const Placement& place);
/// A dark well sunk into a panel.
Image& AddInset(UiParent parent, const Placement& place);
/// A raised, outlined plate of any colour.
Image& AddCard(UiParent parent, const Placement& place, Color color = Palette::LightSlate);
/// A dark capsule behind a counter.
Image& AddPill(UiParent parent, const Placement& place);

/// A text by its localisation key; it follows the language.
Text& AddLabel(UiParent parent, const Placement& place, std::string term, const TextStyle& style = Styles::Body());
/// A text that code sets.
Text& AddText(UiParent parent, const Placement& place, const TextStyle& style = Styles::Body(),
              std::string content = {});

/// These centre their children, which keep their own sizes; see Place::Sized and LayoutElement.
RectTransform& AddRow(UiParent parent, const Placement& place, float spacing = 12, Vec2 alignment = Vec2(0.5f));
RectTransform& AddColumn(UiParent parent, const Placement& place, float spacing = 12, Vec2 alignment = Vec2(0.5f));
RectTransform& AddGrid(UiParent parent, const Placement& place, const Grid& grid);

struct IconValue {
    RectTransform& Root;
    Image& Icon;
    Text& Value;
};
/// An icon and a number side by side, centred together: a price or a reward.
IconValue AddIconValue(UiParent parent, const Placement& place, std::string sprite = {}, float textSize = 32);

}  // namespace content
