#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Shakes an object to and fro along one direction, dying down: a gun's recoil, a struck prop.
class PositionShaker : public Component {
public:
    struct Settings {
        /// Its own object when empty.
        Ref<SceneObject> Target;
        /// In the axes of the target's parent; the first swing goes this way.
        Vec3 MainDirection{0, 1, 0};
        float Range = 0.15f;
        float Duration = 0.25f;
        /// Swings there and back per second.
        float Frequency = 12;
    };
    explicit PositionShaker(Settings settings) : _settings(settings) {}

    SceneObject& Target() const { return _settings.Target ? *_settings.Target : Object(); }
    const Vec3& MainDirection() const { return _settings.MainDirection; }
    void SetMainDirection(const Vec3& direction) { _settings.MainDirection = direction; }
    void StartShaking() { _timeLeft = _settings.Duration; }
    bool IsShaking() const { return _timeLeft > 0; }

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Displace(const Vec3& offset);

    Settings _settings;
    float _timeLeft = 0;
    Vec3 _offset;
};

}  // namespace engine
