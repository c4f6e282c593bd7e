#pragma once

#include "engine/render/effects/TrailRenderer.h"

namespace engine {

/// Flickering tongues of fire that stand on a trail's points for exactly as long as those last.
class TrailFlames : public Renderer {
public:
    struct Settings {
        Ref<TrailRenderer> Trail;
        float Height = 1.5f;
        OverLife<float> HeightOverLife{0.5f, 1, 1, 0.85f, 0.6f, 0};
        OverLife<Color> ColorOverLife{Colors::White};
        /// Of the smaller tongue within each.
        Color Core = Colors::White;
    };
    explicit TrailFlames(Settings settings) : _settings(std::move(settings)) {}

protected:
    void Submit(DrawList& list) const override;

private:
    Settings _settings;
};

}  // namespace engine
