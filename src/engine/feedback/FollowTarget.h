#pragma once

#include "engine/core/Time.h"
#include "engine/math/Damping.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps its object trailing softly after another one, like a drone after its car.
class FollowTarget : public Component {
public:
    struct Settings {
        Ref<SceneObject> Target;
        /// Along the world's axes.
        Vec3 Offset;
        /// The seconds in which it makes up about two thirds of its lag; 0 follows rigidly.
        float Damping = 0.15f;
    };
    explicit FollowTarget(Settings settings) : _settings(settings) {}

    void SetTarget(Ref<SceneObject> target) { _settings.Target = target; }
    const Vec3& Offset() const { return _settings.Offset; }

protected:
    void OnEnable() override { _position.reset(); }

private:
    void OnLateUpdate() override {
        if (!_settings.Target) return;
        const float share = _position ? DampedShare(_settings.Damping, Time::DeltaTime()) : 1;
        _position = Lerp(_position.value_or(Vec3(0)), _settings.Target->Position() + _settings.Offset, share);
        Object().SetPosition(*_position);
    }

    Settings _settings;
    /// Kept apart from the object's position, which a moving parent would carry along.
    std::optional<Vec3> _position;
};

}  // namespace engine
