#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

class Camera;

/// Shows what a second camera sees, such as a car on a turntable, inside a screen. It costs nothing while out of sight.
class SceneView final : public Graphic {
public:
    struct Settings {
        /// A camera that is not the main one, usually with a layer and a lighting of its own. It serves one view.
        Ref<Camera> Source;
        Color Tint;
        bool IsRaycastTarget = false;
        /// In pixels per unit, at quality 0: more than the screen has smooths the edges without multisampling.
        float MinResolution = 0;
    };
    explicit SceneView(const Settings& settings)
        : Graphic(settings.Tint, settings.IsRaycastTarget),
          _source(settings.Source),
          _minResolution(settings.MinResolution) {}

    void SetSource(Ref<Camera> source) { _source = source; }

    void Paint(const Painter& painter, const Rect& area) const override;

private:
    Ref<Camera> _source;
    float _minResolution;
};

}  // namespace engine
