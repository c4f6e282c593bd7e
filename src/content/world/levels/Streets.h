#pragma once

#include "content/world/design/LevelDesign.h"

namespace content {

/// Half the edge of the block that the streets leave in a chunk.
constexpr float BlockReach = 15;

struct StreetColors {
    Color Asphalt;
    Color LightAsphalt;
    Color Wear;
    Color CentreLine;
    Color Paint;
    Color Kerb;
    Color Pavement;
    Color Slab;
};

/// Paints a paved block with half a street on each side; the neighbours bring the other halves.
void PaintStreets(GroundPainter& ground, const StreetColors& colors);
/// Marks a row of parking bays that runs along x.
void PaintBays(GroundPainter& ground, Vec2 centre, int count, const Color& color);
/// Fills an area with rows of buildings that face the camera, taking the models in turn.
void AddBuildings(Site& site, const Area& area, std::span<const std::string_view> models);

}  // namespace content
