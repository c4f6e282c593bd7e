#pragma once

#include "engine/render/passes/DrawList.h"

namespace engine {

/// What trails and lines have in common: a picture pulled along a row of points.
struct RibbonStyle {
    /// Its top is at the ribbon's first point.
    std::string Picture = "fx/beam";
    /// 0 covers what is behind it, 1 only adds light.
    float Glow = 0;
    /// Lies level under all other effects, like a tyre mark, instead of facing the camera.
    bool IsFlat = false;
    /// Shows the whole picture between every two points instead of once over the whole length.
    bool IsTiled = false;
    /// The width of a white-hot line along the middle, as a share of the ribbon's; 0 for none.
    float Core = 0;
    /// The colour of an edge along both sides, which keeps a light ribbon readable on sand and snow.
    std::optional<Color> Outline;
};

struct RibbonPoint {
    Vec3 Position;
    float Width;
    Color Tint;
};

void DrawRibbon(DrawList& list, const RibbonStyle& style, std::span<const RibbonPoint> points);

}  // namespace engine
