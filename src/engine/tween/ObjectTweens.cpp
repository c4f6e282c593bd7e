#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// A tween never runs after its target is destroyed, so these may hold the object by plain reference.
namespace engine::Tweens {

namespace {

/// Calls `set` with the value that `get` gave at the start and a fading random offset.
template <class Getter, class Setter>
Tween Shake(SceneObject& object, Getter get, Setter set, const Vec3& strength, float duration, float vibrato) {
    const auto swings = static_cast<size_t>(std::max(2.f, duration * vibrato));
    std::vector<Vec3> offsets(swings + 2);
    RandomStream random(Time::FrameCount());
    for (size_t i = 1; i < swings; ++i) {
        const Vec3 direction = random.OnUnitSphere();
        const bool sameSide = glm::dot(direction * strength, offsets[i - 1]) > 0;
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(swings);
        offsets[i] = (sameSide ? -direction : direction) * strength * fade;
    }

    const auto rest = std::make_shared<std::decay_t<decltype((object.*get)())>>();
    const auto begin = [=, &object] {
        *rest = (object.*get)();
        return 1.f;
    };
    const auto apply = [=](float t) {
        const float position = Clamp01(t) * static_cast<float>(swings);
        const auto swing = static_cast<size_t>(position);
        set(*rest, Lerp(offsets[swing], offsets[swing + 1], position - static_cast<float>(swing)));
    };
    return Tween(&object, duration, begin, apply).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(SceneObject& object, const Vec3& to, float duration) {
    return To(
        &object, [&] { return object.Position(); }, [&](const Vec3& at) { object.SetPosition(at); }, to, duration);
}

Tween LocalMove(SceneObject& object, const Vec3& to, float duration) {
    return To(
        &object, [&] { return object.LocalPosition(); }, [&](const Vec3& at) { object.SetLocalPosition(at); }, to,
        duration);
}

Tween Scale(SceneObject& object, const Vec3& to, float duration) {
    return To(
        &object, [&] { return object.LocalScale(); }, [&](const Vec3& size) { object.SetLocalScale(size); }, to,
        duration);
}

Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vec3(to), duration);
}

Tween LocalRotate(SceneObject& object, const Quat& to, float duration) {
    const auto from = std::make_shared<Quat>();
    return {&object, duration, [=, &object] { return Angle(*from = object.LocalRotation(), to); },
            [=, &object](float t) { object.SetLocalRotation(glm::normalize(glm::slerp(*from, to, t))); }};
}

Tween ShakePosition(SceneObject& object, const Vec3& strength, float duration, float vibrato) {
    // What moves the object meanwhile, as a resize of the screen does, moves the place where it comes to rest.
    struct Drift {
        std::optional<Vec3> LastSet;
        Vec3 Sum{0};
    };
    const auto set = [&object, drift = std::make_shared<Drift>()](const Vec3& rest, const Vec3& offset) {
        if (drift->LastSet) drift->Sum += object.LocalPosition() - *drift->LastSet;
        object.SetLocalPosition(rest + drift->Sum + offset);
        drift->LastSet = object.LocalPosition();
    };
    return Shake(object, &SceneObject::LocalPosition, set, strength, duration, vibrato);
}

Tween ShakeRotation(SceneObject& object, const Vec3& strength, float duration, float vibrato) {
    const auto set = [&](const Quat& rest, const Vec3& offset) { object.SetLocalRotation(rest * Euler(offset)); };
    return Shake(object, &SceneObject::LocalRotation, set, strength, duration, vibrato);
}

}  // namespace engine::Tweens
