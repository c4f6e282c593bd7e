#pragma once

#include "engine/core/World.h"

namespace engine {

/// What the operating system does to the application. Its end is World::Quitting.
class Lifecycle : public System {
public:
    static Lifecycle& Get() { return World::Get<Lifecycle>(); }

    /// Ends the application after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    /// No frames run while the application is suspended.
    bool IsSuspended() const { return _isSuspended; }

    void SetFocus(bool hasFocus) {
        if (std::exchange(_hasFocus, hasFocus) != hasFocus) FocusChanged.Raise(hasFocus);
    }

    void SetSuspended(bool isSuspended) {
        if (std::exchange(_isSuspended, isSuspended) != isSuspended) PauseChanged.Raise(isSuspended);
    }

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;

private:
    bool _isQuitRequested = false;
    bool _hasFocus = true;
    bool _isSuspended = false;
};

}  // namespace engine
