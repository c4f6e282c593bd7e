/*
 * Decides whether a touch belongs to the control under it or to a scroll view around it. Press
 * collects the candidates, Move hands the touch to a view once it leaves the slop, and Release
 * clicks the control if it still holds the touch. Press must come first, since the later calls
 * measure from its start position.
 */
#include "engine/canvas/controls/PointerRouter.h"

namespace engine {

void PointerRouter::Press(std::span<const Element> elements, Vec2 position, float slop) {
    _start = position;
    _slop = slop;
    _views.clear();
    bool stopsList = false;
    for (const SceneObject* object = Raycast(elements, position); object; object = object->Parent()) {
        if (auto* view = object->Get<ScrollView>()) {
            stopsList |= view->IsCoasting();
            view->StopMovement();
            _views.emplace_back(view);
        }
    }

    // A touch that catches a running list is not meant for the item that happens to be under it.
    _pressed = stopsList ? nullptr : ControlAt(elements, position);
    if (!_pressed) return;
    if (_pressed->KeepsPointer()) _views.clear();
    _pressedSpot = RectOf(*_pressed).ToScreen().Source(position).value_or(Vec2(0));
    _pressed->_isPressed = true;
    _pressed->OnPointerDown(position);
}

void PointerRouter::Move(Vec2 position) {
    if (!_views.empty() && glm::distance(position, _start) > _slop) TryBeginDrag(position);
    if (_dragged) _dragged->Drag(position);
    if (_pressed && !_pressed->TakesInput()) LetGo();
    if (_pressed) _pressed->OnPointerHeld(position);
}

void PointerRouter::Release(std::span<const Element> elements, Vec2 position) {
    const Ref<Control> pressed = _pressed;
    // A control that slides from under a resting finger has been tapped all the same.
    if (pressed && glm::distance(position, _start) <= _slop) position = RectOf(*pressed).ToScreen() * _pressedSpot;
    // Tested before Cancel, whose OnPointerUp may change the scene. The click itself comes last,
    // when the router has already forgotten the touch.
    const bool isClick = pressed && ControlAt(elements, position) == &*pressed;
    Cancel();
    if (isClick && pressed) pressed->OnClick();
}

void PointerRouter::Cancel() {
    _views.clear();
    if (const auto dragged = std::exchange(_dragged, {})) dragged->EndDrag();
    LetGo();
}

void PointerRouter::TryBeginDrag(Vec2 position) {
    const Vec2 way = glm::abs(position - _start);
    const int axis = way.x > way.y ? 0 : 1;
    // Emptying the list makes the choice final: if no view scrolls along this axis, later moves do
    // not try again and the control keeps its press. A way of (12, 5) counts as horizontal.
    for (const Ref<ScrollView>& view : std::exchange(_views, {})) {
        if (!view || !view->IsActiveAndEnabled() || !view->Scrolls(axis)) continue;
        // Gripped at the start of the touch, so the content catches up with the slop.
        view->BeginDrag(_start);
        _dragged = view;
        return LetGo();
    }
}

void PointerRouter::LetGo() {
    if (const auto pressed = std::exchange(_pressed, {})) {
        pressed->_isPressed = false;
        pressed->OnPointerUp();
    }
}

}  // namespace engine
