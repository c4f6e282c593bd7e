#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A place that the real camera can take: a CameraBrain shows the enabled one with the highest priority.
/// Without targets it stays as its object is placed.
class VirtualCamera : public Component {
public:
    struct Settings {
        int Priority = 0;
        Ref<SceneObject> Follow;
        /// From the followed object, along the world's axes.
        Vec3 FollowOffset;
        /// The seconds in which it makes up about two thirds of its lag; 0 follows rigidly.
        float Damping = 0;
        Ref<SceneObject> LookAt;
        Vec3 LookAtOffset;
        float FieldOfView = 50;
    };
    explicit VirtualCamera(Settings settings) : _settings(settings) {}

    int Priority() const { return _settings.Priority; }
    void SetPriority(int priority) { _settings.Priority = priority; }
    /// Jumps to the new target, wherever that is by the end of the frame.
    void SetFollow(Ref<SceneObject> target);
    void SetLookAt(Ref<SceneObject> target) { _settings.LookAt = target; }
    float FieldOfView() const { return _settings.FieldOfView; }
    void SetFieldOfView(float degrees) { _settings.FieldOfView = degrees; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;

    void Track(float deltaTime);

    Settings _settings;
    /// Kept apart from the object's position, which a moving parent would carry along.
    std::optional<Vec3> _dampedPosition;
};

}  // namespace engine
