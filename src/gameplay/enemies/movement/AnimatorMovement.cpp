/*
 * Stores what is asked for until the Animator reports root motion, then applies it and clears it,
 * so a request lasts for one report only.
 */
#include "gameplay/enemies/movement/AnimatorMovement.h"

#include "engine/animation/Animator.h"
#include "foundation/math/VectorOps.h"

namespace gameplay {

void AnimatorMovement::OnCreate() {
    Animator* animator = Object().GetInChildren<Animator>();
    if (!animator) throw std::logic_error(fmt::format("'{}' has no Animator to be moved by", Object().Name()));
    animator->RootMoved.Subscribe(this, &AnimatorMovement::OnRootMoved);
}

void AnimatorMovement::Move(const Vec3& velocity, bool lookForward) {
    _requiredVelocity = velocity;
    if (lookForward) Look(velocity);
}

void AnimatorMovement::OnRootMoved(const Vec3& delta) {
    // The velocity serves only as a switch; the animation's own motion and SpeedMultiplier set the
    // pace, and its height is dropped.
    if (_requiredVelocity != Vec3(0)) {
        Object().SetPosition(Object().Position() + VectorOps::WithY(delta, 0) * _settings.SpeedMultiplier);
    }
    if (_requiredForward) Object().SetRotation(LookRotation(*_requiredForward));
    _requiredVelocity = Vec3(0);
    _requiredForward.reset();
}

}  // namespace gameplay
