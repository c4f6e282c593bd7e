#pragma once

#include <deque>

#include "engine/core/World.h"
#include "engine/math/Vectors.h"

namespace engine {

enum class Key { Left, Right, Up, Down, W, A, S, D, Space, Escape, Enter, Backspace, Tab, Backquote, Count };

/// The finger, the keys and the named virtual axes, as they stand in this frame.
class Input : public System {
public:
    struct PointerState {
        /// Pixels from the bottom left.
        Vec2 Position{0};
        Vec2 Delta{0};
        bool IsDown = false;
        /// True for one frame each, and never in the same frame.
        bool WasPressed = false;
        bool WasReleased = false;
        /// The release was not the player's doing, and so is no tap.
        bool WasInterrupted = false;
        /// The mouse wheel's turn, in notches, upwards.
        float Scroll = 0;
    };

    /// What the operating system, or whoever stands in for it, has sent since the last frame.
    struct Devices {
        void MovePointer(const Vec2& position);
        void SetPointerDown(bool isDown);
        void SetKey(Key key, bool isDown);
        /// Lets go of everything, as when the application loses the focus.
        void ReleaseAll();

        struct Touch {
            Vec2 Position;
            bool IsDown;
            bool IsInterrupted = false;
        };
        std::deque<Touch> Touches;
        Touch Latest{};
        float Scroll = 0;
        /// A second finger, held on the on-screen joystick: from -1 to 1, y up.
        Vec2 Stick{0};
        std::array<bool, static_cast<size_t>(Key::Count)> Keys{}, PressedKeys{};
        std::string Text;
    };

    Input();
    static Input& Get() { return World::Get<Input>(); }

    const PointerState& Pointer() const { return _isCaptured ? _idlePointer : _pointer; }
    bool IsKeyDown(Key key) const { return !_isCaptured && _frame.Keys[static_cast<size_t>(key)]; }
    bool WasKeyPressed(Key key) const { return !_isCaptured && _frame.PressedKeys[static_cast<size_t>(key)]; }

    /// Where the arrows, WASD or a held stick push the on-screen joystick; at most 1 long.
    Vec2 Steering() const;

    /// 0 for an axis that nothing has set.
    float GetAxis(std::string_view name) const;
    void SetAxis(std::string_view name, float value);

    Devices& Feed() { return _pending; }

    /// While an overlay captures the input the game sees none, and the overlay reads it here.
    void SetCaptured(bool isCaptured) { _isCaptured = isCaptured; }
    const PointerState& RawPointer() const { return _pointer; }
    const Devices& RawDevices() const { return _frame; }

private:
    void BeginFrame();

    Devices _pending;
    Devices _frame;
    PointerState _pointer;
    PointerState _idlePointer;
    std::map<std::string, float, std::less<>> _axes;
    bool _isCaptured = false;
};

}  // namespace engine
