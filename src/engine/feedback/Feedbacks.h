#pragma once

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Curve.h"

namespace engine {
class ParticleSystem;
}

/// Ready-made steps for a FeedbackPlayer. Their curves run over times from 0 to 1.
namespace engine::feedbacks {

/// Hands the curve's value to `set`: a group's alpha, a tint's strength.
Feedback Value(std::function<void(float)> set, Curve curve, float duration);
/// Sets the target's uniform local scale to the curve's value.
Feedback Scale(Ref<SceneObject> target, Curve curve, float duration);
/// Moves the target by `offset` times the curve's value, from the local position it had when the step first began.
Feedback Move(Ref<SceneObject> target, const Vec3& offset, Curve curve, float duration);
/// Plays the particles for that long, or until the sequence is stopped when no duration is given.
Feedback Particles(Ref<ParticleSystem> particles, std::optional<float> duration = {});
Feedback CameraShake(float strength, float duration);
/// Calls the function: a sound, a vibration, switching something on.
Feedback Call(std::function<void()> function);
/// Keeps the sequence playing for that long.
Feedback Hold(float duration);

}  // namespace engine::feedbacks
