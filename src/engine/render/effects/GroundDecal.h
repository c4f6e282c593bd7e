#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A level disc, ring or rectangle with crisp edges at any size: a warning zone, a field, a marker.
/// It turns with its object's heading and grows with its scale.
class GroundDecal : public Renderer {
public:
    enum class Outline { Disc, Rectangle };

    struct Settings {
        Outline Shape = Outline::Disc;
        /// Along the object's x and z; the default is a disc of radius 1.
        Vec2 Size{2, 2};
        /// Clear for a ring or a frame.
        Color Fill{1, 1, 1, 0};
        Color Rim{1, 1, 1, 0};
        /// In world units, whatever the scale.
        float RimWidth = 0.15f;
        /// A second fill that grows over FillTime from the moment the decal is switched on: a disc's from its centre,
        /// a rectangle's from its back edge.
        Color Progress{1, 1, 1, 0};
        float FillTime = 1;
        /// A picture of assets/sprites/fx laid over the fill, in the colour of the rim; its top points forward.
        std::string Picture;
        /// How fast the picture turns, in degrees per second.
        float Spin = 0;
        /// Throbs per second; 0 for a steady look.
        float PulseRate = 0;
        /// 0 covers the ground, 1 only adds light.
        float Glow = 0;
    };
    explicit GroundDecal(Settings settings) : _settings(std::move(settings)) {}

    const Settings& Look() const { return _settings; }
    void SetSize(Vec2 size) { _settings.Size = size; }
    /// Starts the growing fill again.
    void Restart(float fillTime);

protected:
    void OnEnable() override;
    void Submit(DrawList& list) const override;

private:
    Settings _settings;
    double _startTime = 0;
};

}  // namespace engine
