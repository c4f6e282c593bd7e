#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace engine {

/// The root of a tree of screen elements. It adds a RectTransform to its object when that has none.
class Canvas final : public Component {
public:
    struct Settings {
        /// A higher order is drawn later and is tapped first.
        int SortingOrder = 0;
        /// The canvas covers the screen, scaled so that at least this many units fit both ways.
        Vec2 ReferenceResolution{720, 1280};
        /// Above 0, the canvas is a sign in the world instead, with this many units to the metre. It stands where
        /// its object is, faces the camera, is drawn under every screen canvas and takes no taps.
        float UnitsPerMetre = 0;
    };
    Canvas() = default;
    explicit Canvas(const Settings& settings) : _settings(settings) {}

    int SortingOrder() const { return _settings.SortingOrder; }
    Vec2 ReferenceResolution() const { return _settings.ReferenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    bool IsInWorld() const { return _settings.UnitsPerMetre > 0; }

    /// Screen pixels to a unit of a screen canvas.
    float ScaleFactor() const;
    /// Makes a screen canvas cover the screen, whatever has been done to its object.
    void FitToScreen();
    /// None for a sign that the camera does not face.
    std::optional<Affine> ToScreen() const;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    Settings _settings;
};

}  // namespace engine
