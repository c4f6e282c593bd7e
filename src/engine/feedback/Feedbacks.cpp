/*
 * Builds steps out of a duration and callbacks, without running them here. Scale and Move wrap
 * their target in a setter and pass it to Value, which feeds it the curve's value at the progress
 * it is given; CameraShake goes through Call.
 */
#include "engine/feedback/Feedbacks.h"

#include "engine/camera/CameraBrain.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine::feedbacks {

Feedback Value(std::function<void(float)> set, Curve curve, float duration) {
    return {.Duration = duration, .Apply = [set = std::move(set), curve = std::move(curve)](float progress) {
                set(curve.Evaluate(progress));
            }};
}

Feedback Scale(Ref<SceneObject> target, Curve curve, float duration) {
    const auto scale = [target](float value) {
        if (target) target->SetLocalScale(value);
    };
    return Value(scale, std::move(curve), duration);
}

Feedback Move(Ref<SceneObject> target, const Vec3& offset, Curve curve, float duration) {
    const auto move = [target, offset, origin = std::optional<Vec3>()](float value) mutable {
        if (!target) return;
        if (!origin) origin = target->LocalPosition();
        // Adds to the stored origin and not to the current position, so the offsets don't pile up:
        // with values 0.5 and then 1, an offset of 2 puts the target 1 and then 2 away.
        target->SetLocalPosition(*origin + offset * value);
    };
    return Value(move, std::move(curve), duration);
}

Feedback Particles(Ref<ParticleSystem> particles, std::optional<float> duration) {
    const auto stop = [particles] {
        if (particles) particles->Stop();
    };
    const auto stopInTime = [stop, duration](float progress) {
        // Without a duration the step reports 0 seconds, so reaching progress 1 must not stop the
        // particles; that is left to Cancel.
        if (duration && progress == 1) stop();
    };
    return {.Duration = duration.value_or(0),
            .Begin = [particles] { particles->Play(); },
            .Apply = stopInTime,
            .Cancel = stop};
}

Feedback CameraShake(float strength, float duration) {
    return Call([strength, duration] { ShakeCamera(strength, duration); });
}

Feedback Call(std::function<void()> function) {
    return {.Begin = std::move(function)};
}

Feedback Hold(float duration) {
    return {.Duration = duration};
}

}  // namespace engine::feedbacks
