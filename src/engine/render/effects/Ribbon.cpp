/*
 * Builds a strip of quads along a row of points, turned to the camera or laid level. DrawRibbon
 * culls the whole row first, then finds one cross direction per point and reuses these for up to
 * three strips of different widths in one batch.
 */
#include "engine/render/effects/Ribbon.h"

namespace engine {

namespace {

constexpr float OutlineWidthShare = 1.6f;

/// The direction across the ribbon at each point; a point that gives none keeps that of the point before.
std::vector<Vec3> CrossDirections(const View& view, bool isFlat, std::span<const RibbonPoint> points) {
    std::vector<Vec3> directions;
    Vec3 across(0);
    for (size_t i = 0; i < points.size(); ++i) {
        // Runs from the point before to the point after, so a bend gets an averaged direction; at
        // the ends the point itself stands in for the missing neighbour.
        const Vec3 backwards = points[std::min(i + 1, points.size() - 1)].Position - points[i > 0 ? i - 1 : 0].Position;
        const Vec3 side = glm::cross(isFlat ? Vec3(0, -1, 0) : view.SightThrough(points[i].Position), backwards);
        // Coinciding points, or a row running straight along the line of sight, give no usable
        // side. Until a first one is found, across stays zero and the ribbon has no width there.
        if (glm::length(side) > 1e-5f) across = glm::normalize(side);
        directions.push_back(across);
    }
    return directions;
}

}  // namespace

void DrawRibbon(DrawList& list, const RibbonStyle& style, std::span<const RibbonPoint> points) {
    // Callers may pass an empty row or a lone point, as TrailRenderer does.
    if (points.size() < 2) return;
    Bounds bounds;
    for (const RibbonPoint& point : points) {
        // The outline reaches 0.8 of the width to each side, so a margin of the full width covers
        // it.
        bounds.Include(point.Position - point.Width);
        bounds.Include(point.Position + point.Width);
    }
    if (!list.Sees(bounds)) return;

    const std::vector<Vec3> across = CrossDirections(list.GetView(), style.IsFlat, points);
    const EffectAtlas::Region& picture = list.Picture(style.Picture);
    const Vec3 lift(0, style.IsFlat ? GroundClearance : 0, 0);
    EffectBatch& batch = style.IsFlat ? list.OnGround(GroundOrder::Marks) : list.InAir(bounds.Center());

    const auto addStrip = [&](float widthShare, const std::optional<Color>& color) {
        const auto corner = [&](size_t i, float side, float tileEnd) {
            const RibbonPoint& point = points[i];
            const float along = style.IsTiled ? tileEnd : static_cast<float>(i) / static_cast<float>(points.size() - 1);
            return EffectVertex{
                point.Position + lift + across[i] * ((side - 0.5f) * point.Width * widthShare), picture.At(side, along),
                EffectColor(color ? color->WithAlpha(color->A * point.Tint.A) : point.Tint, style.Glow)};
        };
        for (size_t i = 0; i + 1 < points.size(); ++i)
            batch.AddQuad(corner(i, 0, 0), corner(i, 1, 0), corner(i + 1, 1, 1), corner(i + 1, 0, 1));
    };
    // Widest first, so that the narrower strips are added after those they lie on.
    if (style.Outline) addStrip(OutlineWidthShare, style.Outline);
    addStrip(1, std::nullopt);
    if (style.Core > 0) addStrip(style.Core, Colors::White);
}

}  // namespace engine
