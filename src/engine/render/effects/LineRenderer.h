#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/Ribbon.h"

namespace engine {

/// A ribbon through given points: a laser beam, a bolt of lightning, a rope.
class LineRenderer : public Renderer {
public:
    struct Settings {
        std::vector<Vec3> Points;
        /// Whether the points are in the object's own space instead of the world's.
        bool IsLocal = false;
        float StartWidth = 0.3f;
        /// The start width when not given.
        std::optional<float> EndWidth;
        Color Tint{1, 1, 1, 1};
        RibbonStyle Style;
        /// How far it jumps sideways between its points, like lightning; 0 for a straight line.
        float Jitter = 0;
        /// The share by which its width flickers.
        float Flicker = 0;
    };
    explicit LineRenderer(Settings settings) : _settings(std::move(settings)) {}

    const Settings& Look() const { return _settings; }
    const std::vector<Vec3>& Points() const { return _settings.Points; }
    void SetPoints(std::initializer_list<Vec3> points) { _settings.Points = points; }
    void SetPoints(std::span<const Vec3> points) { _settings.Points.assign(points.begin(), points.end()); }
    float StartWidth() const { return _settings.StartWidth; }
    void SetStartWidth(float width) { _settings.StartWidth = width; }
    void SetTint(const Color& tint) { _settings.Tint = tint; }

protected:
    void Submit(DrawList& list) const override;

private:
    std::vector<Vec3> Path() const;

    Settings _settings;
};

}  // namespace engine
