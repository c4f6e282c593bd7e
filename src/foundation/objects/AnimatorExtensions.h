#pragma once

#include "engine/animation/Animator.h"

namespace foundation::AnimatorExtensions {

/// Ends in the first frame in which the animator is in that state.
inline Task AwaitAnimatorState(Ref<Animator> animator, std::string stateName) {
    co_await WaitUntil([&] { return animator->CurrentState() == stateName; });
}

}  // namespace foundation::AnimatorExtensions
