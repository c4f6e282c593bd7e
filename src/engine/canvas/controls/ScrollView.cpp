/*
 * Moves a content rectangle with the finger, lets it coast after the release and springs it back
 * from beyond its ends. Drag sets the position and measures the velocity; OnUpdate stands aside
 * while a grip exists and then carries that velocity on. Both take their limits from Travel, which
 * is computed anew at each call because either rectangle may change size.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float EndFriction = 28;
constexpr float SpringBack = 14;
constexpr float VelocitySmoothing = 25;

/// In units per second.
constexpr float RestingSpeed = 8;
constexpr float CoastingSpeed = 150;
/// The furthest that the content can be pulled over an end.
constexpr float Elasticity = 160;

}  // namespace

Rect ScrollView::Travel() const {
    const Rect view = RectOf(*this).LocalRect();
    const Rect content = Content().ToParent().Enclose(Content().LocalRect());
    const Vec2 position = Content().AnchoredPosition();
    const Vec2 excess = glm::max(content.Size() - view.Size(), Vec2(0));
    // Content smaller than the view rests at the top left.
    const Vec2 atTopLeft = position + Vec2(view.Min.x - content.Min.x, view.Max.y - content.Max.y);
    // Moving the content left or up reveals its far end, so x runs down from the top left position
    // and y runs up. Content 1000 tall in a view of 400 can rise by 600.
    return {atTopLeft - Vec2(excess.x, 0), atTopLeft + Vec2(0, excess.y)};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    // An axis without travel keeps these values, which stand for the left and top ends.
    Vec2 position(0, 1);
    for (const int axis : {0, 1}) {
        if (travel.Size()[axis] > 0)
            position[axis] = (travel.Max - Content().AnchoredPosition())[axis] / travel.Size()[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    Content().SetAnchoredPosition(Travel().At(1.f - position));
}

void ScrollView::OnDisable() {
    EndDrag();
    StopMovement();
}

void ScrollView::OnUpdate() {
    if (IsDragged()) return;
    const float seconds = Time::UnscaledDeltaTime();
    const Rect travel = Travel();
    Vec2 position = Content().AnchoredPosition() + _velocity * seconds;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float overshoot = position[axis] - std::clamp(position[axis], travel.Min[axis], travel.Max[axis]);
        // The decay alone would never quite arrive, so the last tenth of a unit is dropped in one
        // step.
        position[axis] -= std::abs(overshoot) < 0.1f ? overshoot : overshoot * (1 - std::exp(-SpringBack * seconds));
        _velocity[axis] *= std::exp(-(overshoot == 0 ? Friction : EndFriction) * seconds);
    }
    if (glm::length(_velocity) < RestingSpeed) StopMovement();
    if (position != Content().AnchoredPosition()) Content().SetAnchoredPosition(position);
}

bool ScrollView::IsCoasting() const {
    return glm::length(_velocity) > CoastingSpeed;
}

Vec2 ScrollView::ToLocal(Vec2 pointer) const {
    return RectOf(*this).ToScreen().Source(pointer).value_or(Vec2(0));
}

void ScrollView::BeginDrag(Vec2 pointer) {
    _grip = Content().AnchoredPosition() - ToLocal(pointer);
}

void ScrollView::Drag(Vec2 pointer) {
    if (!_grip) return;
    const Rect travel = Travel();
    const Vec2 before = Content().AnchoredPosition();
    const Vec2 wanted = ToLocal(pointer) + *_grip;
    const Vec2 allowed = glm::clamp(wanted, travel.Min, travel.Max);
    const Vec2 pull = (wanted - allowed) / 2.f;
    // The pull grows ever more slowly and stays below Elasticity: a finger 320 units past the end
    // has a pull of 160 and moves the content 80.
    Vec2 position = allowed + pull / (1.f + glm::abs(pull) / Elasticity);
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) position[axis] = before[axis];
    }
    Content().SetAnchoredPosition(position);

    const float seconds = Time::UnscaledDeltaTime();
    if (_settings.Inertia && seconds > 0) {
        // The last argument is the weight of the old velocity, about 0.37 after 0.04 seconds, so
        // the smoothing does not depend on the frame rate.
        _velocity = glm::mix((position - before) / seconds, _velocity, std::exp(-VelocitySmoothing * seconds));
    }
}

}  // namespace engine
