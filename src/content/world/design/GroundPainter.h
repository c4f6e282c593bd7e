#pragma once

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

namespace content {

/// Paints a square of ground with flat shapes, each over those before it. Points are (x, z) from its centre.
class GroundPainter {
public:
    GroundPainter(float halfSize, uint64_t seed) : _halfSize(halfSize), _dice(seed) {}

    /// Covers the square with facets between two colours, which meet those of any neighbour without a seam.
    void Fill(const Color& dark, const Color& light);
    void Rectangle(Vec2 centre, Vec2 size, const Color& color, float yaw = 0);
    /// A rectangle with its corners cut off.
    void Plot(Vec2 centre, Vec2 size, float cut, const Color& color);
    /// Most of the slabs of a paving, so that what lies beneath shows as joints and gaps.
    void Slabs(Vec2 centre, glm::ivec2 count, float side, float share, const Color& color);
    void Disc(Vec2 centre, float radius, const Color& color);
    /// A round shape with an uneven rim. Patches at the same centre have the same outline.
    void Patch(Vec2 centre, Vec2 radii, const Color& color);
    /// A curved line that swells in the middle; `bend` is how far that lies to the left.
    void Stroke(Vec2 from, Vec2 to, float bend, float width, const Color& color);
    /// The two ruts of a car.
    void Tracks(Vec2 from, Vec2 to, float bend, const Color& color);
    void Crack(Vec2 centre, float reach, const Color& color);
    /// The plates into which dry mud breaks.
    void Crackle(Vec2 centre, Vec2 radii, const Color& color);

    // These strew their shapes over the whole square.
    void Patches(int count, float radius, const Color& color);
    void Ripples(int count, const Color& color);
    void Cracks(int count, const Color& color);
    void Specks(int count, const Color& color);

    Mesh Finish() const;

private:
    void AddShape(std::span<const Vec2> clockwise, const Color& color);
    Vec2 AnyPoint();

    float _halfSize;
    RandomStream _dice;
    /// Where the last shape was strewn, from 0 to 1 across the square.
    Vec2 _cursor{_dice.Value(), _dice.Value()};
    /// Until it is finished, a vertex's height is the number of its layer.
    Mesh _mesh;
    int _layer = 0;
    Color _layerColor = Colors::Clear;
};

}  // namespace content
