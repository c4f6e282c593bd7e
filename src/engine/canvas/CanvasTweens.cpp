/*
 * Builds tweens for canvas components out of a getter, a setter and a target value. Most go
 * through Property, which binds a pair of member functions. Moves along one axis and scrolling
 * need getters or setters of their own. Each tween refers to its component by address and also
 * names it as the target to stop it by.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/Layout.h"

namespace engine::Tweens {
namespace {

// T is deduced from the getter, the setter and the target alike, so all three must agree exactly:
// a setter that takes a const reference does not match.
template <class Owner, class T>
Tween Property(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to, float duration) {
    return To(&owner, std::bind_front(get, &owner), std::bind_front(set, &owner), to, duration);
}

Tween AnchoredMoveAlong(int axis, RectTransform& rect, float to, float duration) {
    const auto set = [&rect, axis](float coordinate) {
        // Read afresh at each call, so that tweens of x and y can run on one rectangle together
        // without undoing each other's coordinate.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = coordinate;
        rect.SetAnchoredPosition(position);
    };
    return To(&rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, to, duration);
}

}  // namespace

Tween Fade(CanvasGroup& group, float to, float duration) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween Fade(Graphic& graphic, float to, float duration) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween Tint(Graphic& graphic, const Color& to, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Fill(Image& image, float to, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween AnchoredMoveX(RectTransform& rect, float to, float duration) {
    return AnchoredMoveAlong(0, rect, to, duration);
}

Tween AnchoredMoveY(RectTransform& rect, float to, float duration) {
    return AnchoredMoveAlong(1, rect, to, duration);
}

Tween SizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

Tween FlexibleSize(LayoutElement& element, Vec2 to, float duration) {
    return Property(element, &LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize, to, duration);
}

Tween SliderValue(Slider& slider, float to, float duration) {
    return Property(slider, &Slider::Value, &Slider::SetValue, to, duration);
}

Tween ScrollTo(ScrollView& view, Vec2 normalizedPosition, float duration) {
    // Sizes are compared at each call, so the getter follows content that grows or shrinks.
    const auto get = [&view, normalizedPosition] {
        // An axis with nothing to scroll must not count towards the distance of a speed-based tween.
        const glm::bvec2 moves = glm::greaterThan(view.Content().Size(), RectOf(view).Size());
        // Takes the view's position where the axis moves and the target elsewhere. With content of
        // 600 x 2000 in a view of 600 x 800, x already reads as arrived and only y has a distance
        // to cover.
        return glm::mix(normalizedPosition, view.NormalizedPosition(), moves);
    };
    return To(&view, get, std::bind_front(&ScrollView::SetNormalizedPosition, &view), normalizedPosition, duration);
}

}  // namespace engine::Tweens
