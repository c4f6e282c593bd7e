#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/OverLife.h"
#include "engine/render/effects/Ribbon.h"

#include <deque>

namespace engine {

/// A ribbon along the way that its object has come. Switching the object off clears it.
class TrailRenderer : public Renderer {
public:
    struct Settings {
        /// How long a point lasts, in seconds.
        float Time = 0.3f;
        float Width = 0.3f;
        OverLife<float> WidthOverLife{1, 0};
        OverLife<Color> ColorOverLife{Colors::White};
        OverLife<float> Opacity{1, 0};
        RibbonStyle Style;
        /// How far the object moves before another point is laid.
        float MinVertexDistance = 0.5f;
        bool IsEmitting = true;
        /// Where the points are laid, in the object's own space. Trails side by side on one object keep in step.
        Vec3 Offset{0};
    };
    explicit TrailRenderer(Settings settings) : _settings(std::move(settings)) {}

    float TrailTime() const { return _settings.Time; }
    /// Also shortens or lengthens the life of the points already laid.
    void SetTrailTime(float seconds) { _settings.Time = seconds; }
    bool IsEmitting() const { return _settings.IsEmitting; }
    /// While it does not emit, the trail leaves a gap.
    void SetEmitting(bool isEmitting);
    void Clear();

    int PointCount() const { return static_cast<int>(_points.size()); }
    /// Point 0 is the oldest.
    Vec3 PointAt(int index) const { return _points.at(index).Position; }
    /// From 0 for a point just laid to 1 for one about to go.
    float LifeAt(int index) const;

protected:
    void OnDisable() override;
    void Submit(DrawList& list) const override;

private:
    struct Point {
        Vec3 Position;
        double Birth;
        /// No ribbon joins it to the point before.
        bool FollowsGap;
    };

    void OnLateUpdate() override;
    void LayPoint();

    Settings _settings;
    std::deque<Point> _points;
    /// Whether the newest point is joined to the object.
    bool _isAttached = false;
    /// Where the object stood when that point was laid.
    Vec3 _laidAt{0};
};

}  // namespace engine
