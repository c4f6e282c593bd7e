/*
 * Hooks onto the "OnAttackAnimation" event of the Animator when created, and calls the receivers
 * in the order of their list.
 */
#include "gameplay/enemies/boss/ai/OnAttackAnimationMessageTransmitter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace gameplay {

void OnAttackAnimationMessageTransmitter::OnCreate() {
    Object()
        .Require<Animator>()
        .On("OnAttackAnimation")
        .Subscribe(this, &OnAttackAnimationMessageTransmitter::OnAttackAnimation);
}

void OnAttackAnimationMessageTransmitter::OnAttackAnimation() {
    for (const auto& receiver : _settings.Receivers) {
        // The try is inside the loop so that the loop goes on after a std::exception; anything
        // else that is thrown still ends it.
        try {
            receiver->OnAttackAnimation();
        } catch (const std::exception& failure) {
            Log::Error("Receiver doesn't implement method\n{}", failure.what());
        }
    }
}

}  // namespace gameplay
