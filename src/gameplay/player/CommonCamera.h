/*
 * Hands out references to the camera and its brain, and passes following and turning on to the
 * virtual camera. All three settings are dereferenced without a test, so they must be set before
 * use.
 */
#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace gameplay {

/// The race's camera and the rig that makes it follow the car.
class CommonCamera final : public Component {
public:
    struct Settings {
        Ref<engine::Camera> Camera;
        Ref<VirtualCamera> MainVCam;
        Ref<engine::CameraBrain> Brain;
    };
    explicit CommonCamera(const Settings& settings) : _settings(settings) {}

    Camera& Main() const { return *_settings.Camera; }
    engine::CameraBrain& CameraBrain() const { return *_settings.Brain; }
    void SetFollow(SceneObject& target) { _settings.MainVCam->SetFollow(target); }
    // Turns the virtual camera's object, not the Camera that Main returns.
    void SetRotation(const Vec3& eulerAngles) { _settings.MainVCam->Object().SetRotation(Euler(eulerAngles)); }

private:
    Settings _settings;
};

}  // namespace gameplay
