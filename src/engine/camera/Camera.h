#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's forward axis. The main camera fills the window; any other shows in a SceneView.
class Camera : public Component {
public:
    struct Settings {
        /// From the bottom of the picture to its top, in degrees.
        float FieldOfView = 50;
        /// Half the height of the picture in world units, for a camera without perspective.
        std::optional<float> OrthographicSize;
        float Near = 0.5f;
        float Far = 200;
        LayerMask Layers = LayerMask::All();
        bool IsMain = true;
        /// Replaces the scene's lighting; with a clear background, a SceneView shows what is behind it.
        std::optional<Lighting> OwnLighting;
    };
    explicit Camera(Settings settings) : _settings(settings) {}

    /// The main camera that was enabled last; null when there is none.
    static Camera* Main();

    float FieldOfView() const { return _settings.FieldOfView; }
    void SetFieldOfView(float degrees) { _settings.FieldOfView = degrees; }
    std::optional<float> OrthographicSize() const { return _settings.OrthographicSize; }
    void SetOrthographicSize(std::optional<float> size) { _settings.OrthographicSize = size; }
    LayerMask Layers() const { return _settings.Layers; }
    const std::optional<Lighting>& OwnLighting() const { return _settings.OwnLighting; }

    /// For a picture of that width over height.
    View ViewFor(float aspect) const;
    /// What it sees on a picture of the screen's shape.
    Frustum GetFrustum() const;
    bool Sees(const Bounds& bounds) const { return GetFrustum().Intersects(bounds); }

    /// x and y in pixels from the bottom left of the screen; z is the distance in front of the camera, negative behind
    /// it.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// The reverse of WorldToScreen.
    Vec3 ScreenToWorld(const Vec3& point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the screen's picture, at that distance in front of the camera.
    Vec2 HalfSizeAt(float depth) const;

    Settings _settings;
};

}  // namespace engine
