/*
 * Flattens a canvas's tree into a list of elements and answers taps from it. Collect walks down
 * from the root, handing each child a copy of the state gathered so far: transform, clip, shade,
 * blocking and hole. Parents come before their children, so the list is in drawing order and
 * Raycast searches it from the back. ControlAt then climbs the scene from the object hit to find
 * the control responsible.
 */
#include "engine/canvas/Elements.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Groups.h"

namespace engine {
namespace {

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// A point that cannot be mapped back into the element counts as outside.
bool IsInside(Vec2 point, const Rect& area, const Affine& toScreen) {
    const auto local = toScreen.Source(point);
    return local && area.Contains(*local);
}

/// `element` arrives with what it inherits from its parent, and with its own place on the screen.
void Collect(const RectTransform& rect, Element element, std::vector<Element>& elements) {
    SceneObject& object = rect.Object();
    element.Object = &object;
    element.Area = rect.LocalRect();
    element.Picture = FindEnabled<Graphic>(object);
    element.Input = FindEnabled<Control>(object);
    element.Scroll = object.Get<ScrollView>();
    // Brightness must only darken, so the alpha from before the multiplication is put back.
    if (element.Input) element.Shade = (element.Shade * element.Input->Brightness()).WithAlpha(element.Shade.A);
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        // Nested groups multiply: 0.5 within 0.5 leaves 0.25. For blocking, one group that lets
        // taps through decides for everything below it.
        element.Shade.A *= group->Alpha();
        element.BlocksRaycasts &= group->BlocksRaycasts();
    }

    if (FindEnabled<Cutout>(object)) {
        // The cut-out is not listed itself. It applies to what lies below it, where a nested
        // cut-out takes its place.
        element.Hole = &rect;
    } else if (element.Picture || element.Input || element.Scroll) {
        elements.push_back(element);
    }

    // Set after the element was added, so a mask clips its descendants but not its own entry.
    if (FindEnabled<RectMask>(object)) element.Clip = element.VisibleRect();
    if (element.Clip.IsEmpty()) return;
    // The loop overwrites the element's transform, and each child must start from the parent's.
    const Affine toScreen = element.ToScreen;
    for (const SceneObject* child : object.Children()) {
        const auto* childRect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        // Ends the branch: descendants of a child that is inactive or has no RectTransform are not
        // reached either.
        if (!childRect) continue;
        element.ToScreen = toScreen * childRect->ToParent();
        Collect(*childRect, element, elements);
    }
}

}  // namespace

bool Element::IsVisible() const {
    // A rectangle without width or height may still have a text spilling from it.
    const Rect visible = VisibleRect();
    // Equal edges pass, while a minimum beyond its maximum means that nothing lies within the
    // clip.
    const bool isInView = glm::all(glm::lessThanEqual(visible.Min, visible.Max));
    return Picture && Shade.A * Picture->Alpha() > 0 && ToScreen.Scale() > 0 && isInView;
}

bool Element::CatchesTapAt(Vec2 point) const {
    const bool isTarget = Scroll || (Input && Input->CatchesTaps()) || (Picture && Picture->IsRaycastTarget());
    if (!isTarget || !BlocksRaycasts || !Clip.Contains(point) || !IsInside(point, Area, ToScreen)) return false;
    return !Hole || !IsInside(point, Hole->LocalRect(), Hole->ToScreen());
}

void CollectElements(const Canvas& canvas, const Rect& screen, std::vector<Element>& elements) {
    if (const auto toScreen = canvas.ToScreen()) {
        // A sign starts with blocking off, and as groups can only clear that flag, nothing on it
        // catches a tap.
        Collect(RectOf(canvas), {.ToScreen = *toScreen, .Clip = screen, .BlocksRaycasts = !canvas.IsInWorld()},
                elements);
    }
}

SceneObject* Raycast(std::span<const Element> elements, Vec2 point) {
    const auto hit = std::find_if(elements.rbegin(), elements.rend(),
                                  [&](const Element& element) { return element.CatchesTapAt(point); });
    return hit == elements.rend() ? nullptr : hit->Object;
}

Control* ControlAt(std::span<const Element> elements, Vec2 point) {
    for (const SceneObject* object = Raycast(elements, point); object; object = object->Parent()) {
        if (auto* control = FindEnabled<Control>(*object); control && control->CatchesTaps()) {
            // The nearest control that catches taps ends the climb even if it takes no input, so a
            // tap on a disabled button does not press a control behind it in the tree.
            return control->TakesInput() ? control : nullptr;
        }
    }
    return nullptr;
}

}  // namespace engine
