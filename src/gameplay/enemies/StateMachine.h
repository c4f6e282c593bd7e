#pragma once

#include <functional>

namespace gameplay {

/// One state of a soldier or of a boss's arena.
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    /// Leaves the state and then calls `onComplete`, which may be empty.
    virtual void Exit(const std::function<void()>& onComplete) = 0;
};

/// The owner of a list of states, one of which is current.
class IStateSwitcher {
public:
    /// Exits the current state; once that is left, enters the first of the list that is a TState.
    template <std::derived_from<IState> TState>
    void SwitchState() {
        SwitchTo([](const IState& state) { return dynamic_cast<const TState*>(&state) != nullptr; });
    }

protected:
    using StateTest = bool (*)(const IState&);

    ~IStateSwitcher() = default;

    virtual void SwitchTo(StateTest isWanted) = 0;
};

}  // namespace gameplay
