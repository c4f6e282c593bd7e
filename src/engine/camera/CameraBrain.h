#pragma once

#include "engine/camera/VirtualCamera.h"

namespace engine {

/// Moves the camera of its object to the leading virtual camera, blends when another takes the lead, and shakes.
/// Among equal priorities, the one that was enabled first leads.
class CameraBrain : public Component {
public:
    struct Settings {
        float BlendDuration = 1;
    };
    explicit CameraBrain(Settings settings) : _settings(settings) {}

    /// True from the moment another virtual camera takes the lead until the camera has arrived there.
    bool IsBlending() const;
    /// Sways the camera by up to `strength` world units, dying down over `duration` seconds.
    /// Shakes do not add up: the strongest holds.
    void Shake(float strength, float duration);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shot {
        Vec3 Position;
        Quat Rotation = NoRotation;
        float FieldOfView = 0;
    };

    VirtualCamera* Leader() const;
    void Direct();
    float ShakeStrength() const;

    Settings _settings;
    Ref<VirtualCamera> _live;
    /// Where the camera is, without its shake.
    std::optional<Shot> _shot;
    std::optional<Shot> _blendStart;
    float _blendTime = 0;
    float _shakeStrength = 0;
    float _shakeDuration = 1;
    float _shakeLeft = 0;
};

/// Shakes the main camera, if it has a brain. About 0.1 suits a hit and 0.4 a big explosion.
void ShakeCamera(float strength, float duration = 0.35f);

}  // namespace engine
