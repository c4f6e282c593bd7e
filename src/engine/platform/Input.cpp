/*
 * Collects what the devices send between frames and turns it into one steady state per frame. The
 * Devices methods write to _pending as events arrive, and BeginFrame moves that into _pointer and
 * _frame for the game to read. Pointer presses and releases wait in a queue, while the keys,
 * scroll and text are taken over at once.
 */
#include "engine/platform/Input.h"

namespace engine {

void Input::Devices::MovePointer(const Vec2& position) {
    Latest.Position = position;
}

void Input::Devices::SetPointerDown(bool isDown) {
    // Only a change is queued, so a repeated down or up adds nothing.
    if (std::exchange(Latest.IsDown, isDown) != isDown) Touches.push_back(Latest);
}

void Input::Devices::SetKey(Key key, bool isDown) {
    Keys[static_cast<size_t>(key)] = isDown;
    // Stays set until BeginFrame takes it, so a key pressed and let go between two frames still
    // counts as pressed.
    PressedKeys[static_cast<size_t>(key)] |= isDown;
}

void Input::Devices::ReleaseAll() {
    if (std::exchange(Latest.IsDown, false))
        Touches.push_back({.Position = Latest.Position, .IsDown = false, .IsInterrupted = true});
    // PressedKeys is kept, so a press made just before still reaches the game.
    Keys = {};
}

Input::Input() {
    // Ahead of the input phase, where the canvas reads it.
    World::At(Phase::SceneLoad).Subscribe(this, &Input::BeginFrame);
}

Vec2 Input::Steering() const {
    const auto held = [this](Key arrow, Key letter) { return IsKeyDown(arrow) || IsKeyDown(letter) ? 1.f : 0.f; };
    // Opposite keys cancel out. Right and up together make (1, 1), which is shortened to about
    // (0.71, 0.71).
    const Vec2 keys(held(Key::Right, Key::D) - held(Key::Left, Key::A),
                    held(Key::Up, Key::W) - held(Key::Down, Key::S));
    return ClampLength(keys + _frame.Stick, 1);
}

float Input::GetAxis(std::string_view name) const {
    const auto found = _axes.find(name);
    return found == _axes.end() ? 0 : found->second;
}

void Input::SetAxis(std::string_view name, float value) {
    _axes.insert_or_assign(std::string(name), value);
}

void Input::BeginFrame() {
    // One press or release a frame, each where it happened, so that a quick tap is never lost.
    Devices::Touch touch = _pending.Latest;
    // A tap that began and ended between two frames is pressed in this frame and released in the
    // next. Latest counts only once the queue is empty.
    if (!_pending.Touches.empty()) {
        touch = _pending.Touches.front();
        _pending.Touches.pop_front();
    }
    // A press has no delta, since a finger may land far from where the last one left.
    const bool wasPressed = touch.IsDown && !_pointer.IsDown;
    _pointer = {.Position = touch.Position,
                .Delta = wasPressed ? Vec2(0) : touch.Position - _pointer.Position,
                .IsDown = touch.IsDown,
                .WasPressed = wasPressed,
                .WasReleased = !touch.IsDown && _pointer.IsDown,
                .WasInterrupted = touch.IsInterrupted,
                .Scroll = std::exchange(_pending.Scroll, 0)};
    // The stick and the held keys are states and stay in _pending. Presses, text and scroll are
    // emptied, so that each is told once.
    _frame.Stick = _pending.Stick;
    _frame.Keys = _pending.Keys;
    _frame.PressedKeys = std::exchange(_pending.PressedKeys, {});
    _frame.Text = std::exchange(_pending.Text, {});
}

}  // namespace engine
