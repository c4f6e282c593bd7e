#pragma once

#include "engine/core/Log.h"

namespace engine {

/// Runs a clean-up when the block is left, as it also is when a task is cancelled at a wait inside it.
template <class Callback>
class [[nodiscard]] OnExit {
public:
    explicit OnExit(Callback callback) : _callback(std::move(callback)) {}
    ~OnExit() { Guarded(_callback); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    Callback _callback;
};

}  // namespace engine
