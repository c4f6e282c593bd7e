/*
 * Builds one mesh for a square of ground by stacking flat coloured shapes. Each shape is worked
 * out as a list of corners and handed to AddShape, which stores a layer number as the height of
 * its vertices; Finish then turns those numbers into tiny real heights. The order of calls is
 * therefore the order of painting, with Fill lying at height zero beneath the rest. Random choices
 * come from one seeded stream, apart from the outline of a patch, so the same calls in the same
 * order give the same ground.
 */
#include "content/world/design/GroundPainter.h"

#include "engine/render/ColorVectors.h"

#include <bit>

namespace content {

namespace {

/// Shadows and decals lie just above this.
constexpr float TopHeight = 0.045f;
/// The same on every square, so that shapes may reach over to a neighbour that was painted alike.
constexpr float LayerHeight = 0.0012f;

Vec2 LeftOf(Vec2 direction) {
    return Normalized(Vec2(-direction.y, direction.x));
}

}  // namespace

void GroundPainter::Fill(const Color& dark, const Color& light) {
    constexpr float FacetSize = 4;
    // A half size of 20 gives 40 / 4 = 10 cells a side, and so 11 by 11 vertices.
    const int cells = static_cast<int>(std::round(2 * _halfSize / FacetSize));
    const auto first = static_cast<uint32_t>(_mesh.Vertices.size());
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            // Points on the rim stay put and take the middle colour without using the dice, which
            // is what lets two squares with different seeds meet. Inner points move by at most 0.3
            // of a facet, too little for a triangle to fold over.
            const bool isOnRim = row % cells == 0 || column % cells == 0;
            Vec2 point = (Vec2(column, row) * 2.f / static_cast<float>(cells) - 1.f) * _halfSize;
            if (!isOnRim) point += _dice.InsideUnitCircle() * FacetSize * 0.3f;
            const Color color = Lerp(dark, light, isOnRim ? 0.5f : _dice.Value());
            _mesh.Vertices.push_back(
                {.Position = {point.x, 0, point.y}, .Normal = Axis::Up, .Rgba = PackChannels(Rgba(color))});
            if (row == 0 || column == 0) continue;
            // `below` is the same column one row earlier. The first row and column only add
            // vertices, since no cell ends there yet; each later vertex closes the cell behind it
            // with two triangles.
            const uint32_t here = first + row * (cells + 1) + column, below = here - cells - 1;
            _mesh.Indices.insert(_mesh.Indices.end(), {below - 1, here - 1, here, below - 1, here, below});
        }
    }
}

void GroundPainter::Rectangle(Vec2 centre, Vec2 size, const Color& color, float yaw) {
    const Vec2 ahead = DirectionOfYaw(yaw) * size.y / 2.f, right = DirectionOfYaw(yaw + 90) * size.x / 2.f;
    AddShape(std::array{centre - right - ahead, centre - right + ahead, centre + right + ahead, centre + right - ahead},
             color);
}

void GroundPainter::Plot(Vec2 centre, Vec2 size, float cut, const Color& color) {
    // The cut must stay under half the shorter side, or the corners change places. A 6 by 4 plot
    // with a cut of 1 has outer (3, 2) and inner (2, 1).
    const Vec2 outer = size / 2.f, inner = outer - cut;
    std::array<Vec2, 8> corners{{{-outer.x, -inner.y},
                                 {-outer.x, inner.y},
                                 {-inner.x, outer.y},
                                 {inner.x, outer.y},
                                 {outer.x, inner.y},
                                 {outer.x, -inner.y},
                                 {inner.x, -outer.y},
                                 {-inner.x, -outer.y}}};
    for (Vec2& corner : corners) corner += centre;
    AddShape(corners, color);
}

void GroundPainter::Slabs(Vec2 centre, glm::ivec2 count, float side, float share, const Color& color) {
    constexpr float Joint = 0.16f;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Centres the grid: three columns with a side of 2 lie at -2, 0 and 2, two rows at -1
            // and 1.
            const Vec2 offset = (Vec2(column, row) - Vec2(count - 1) / 2.f) * side;
            if (_dice.Value() <= share) Rectangle(centre + offset, Vec2(side - Joint), color);
        }
    }
}

void GroundPainter::Disc(Vec2 centre, float radius, const Color& color) {
    const int sides = radius > 2 ? 24 : 10;
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(centre + DirectionOfYaw(360.f * i / sides) * radius);
    AddShape(corners, color);
}

void GroundPainter::Patch(Vec2 centre, Vec2 radii, const Color& color) {
    // Seeded by the centre alone, so the outline depends neither on earlier shapes nor on the
    // radii, and painting a patch leaves `_dice` where it was.
    RandomStream outline(std::bit_cast<uint64_t>(std::array{centre.x, centre.y}));
    const float lobes = outline.Range(0.f, 2 * Pi), dents = outline.Range(0.f, 2 * Pi);
    const int sides = std::clamp(static_cast<int>(7 + 3 * radii.x), 9, 26);
    // The shape is not convex, so it is a fan around its centre.
    std::vector<Vec2> fan{centre};
    for (int i = 0; i <= sides; ++i) {
        // The last step wraps round to angle zero, so the fan closes on exactly its first rim
        // point.
        const float angle = 2 * Pi * (i % sides) / sides;
        // Lies between 0.64 and 1, so the rim never leaves the ellipse given by `radii`.
        const float reach = 0.82f + 0.1f * std::sin(2 * angle + lobes) + 0.08f * std::sin(3 * angle + dents);
        fan.push_back(centre + DirectionOfYaw(glm::degrees(angle)) * radii * reach);
    }
    AddShape(fan, color);
}

void GroundPainter::Stroke(Vec2 from, Vec2 to, float bend, float width, const Color& color) {
    const int steps = std::clamp(static_cast<int>(glm::distance(from, to) / 2), 3, 12);
    const Vec2 left = LeftOf(to - from);
    const auto edge = [&](int step, float side) {
        // `arch` is 0 at both ends and 1 halfway. It scales the bend directly and the width by its
        // root: a quarter of the way along, the line has 0.75 of its bend but already 0.87 of its
        // width, and at the ends it narrows to a point.
        const float t = static_cast<float>(step) / steps, arch = 4 * t * (1 - t);
        return glm::mix(from, to, t) + left * (bend * arch + side * width / 2 * std::sqrt(arch));
    };
    for (int i = 0; i < steps; ++i)
        AddShape(std::array{edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)}, color);
}

void GroundPainter::Tracks(Vec2 from, Vec2 to, float bend, const Color& color) {
    // The ruts run 0.8 to either side of the line, and both get the same bend, so they stay 1.6
    // apart.
    const Vec2 halfAxle = LeftOf(to - from) * 0.8f;
    for (const Vec2& wheel : {halfAxle, -halfAxle}) Stroke(from + wheel, to + wheel, bend, 0.5f, color);
}

void GroundPainter::Crack(Vec2 centre, float reach, const Color& color) {
    const float turn = _dice.Range(0.f, 360.f);
    for (const float branch : {0.f, 130.f, 215.f}) {
        const float yaw = turn + branch, length = reach * _dice.Range(0.3f, 0.55f);
        // Each branch is a strip 0.16 wide up to its knee, then a triangle that turns by up to 55
        // degrees and ends in a point. Both parts are equally long, so a tip is at most 1.1 times
        // `reach` away.
        const Vec2 knee = centre + DirectionOfYaw(yaw) * length, side = LeftOf(knee - centre) * 0.08f;
        const Vec2 tip = knee + DirectionOfYaw(yaw + _dice.Range(-55.f, 55.f)) * length;
        AddShape(std::array{centre - side, centre + side, knee + side, knee - side}, color);
        AddShape(std::array{knee - side, knee + side, tip}, color);
    }
}

void GroundPainter::Crackle(Vec2 centre, Vec2 radii, const Color& color) {
    // Hexagons that touched would need a radius of 2.1 / 1.732 = 1.21. The smaller one leaves gaps
    // of about 0.2, through which the ground below shows as cracks.
    constexpr float Step = 2.1f, Radius = 1.1f;

    const glm::ivec2 reach(radii / Step + 2.f);
    for (int row = -reach.y; row <= reach.y; ++row) {
        for (int column = -reach.x; column <= reach.x; ++column) {
            // Odd rows shift by half a step and rows lie 0.866 of a step apart, which makes a
            // honeycomb. `row & 1` is also 1 for negative odd rows, where `row % 2` would be -1.
            const Vec2 offset = Vec2(column + (row & 1) * 0.5f, row * 0.866f) * Step;
            if (glm::length(offset / radii) > _dice.Range(0.8f, 1.f)) continue;
            std::array<Vec2, 6> corners;
            for (size_t i = 0; i < corners.size(); ++i) {
                // Neighbouring plates are warped alike, so they still fit together.
                const Vec2 corner = offset + DirectionOfYaw(60.f * i) * Radius;
                corners[i] = centre + corner + 0.36f * glm::sin(Vec2(corner.y, corner.x) * 1.9f + corner * 0.8f);
            }
            AddShape(corners, color);
        }
    }
}

void GroundPainter::Patches(int count, float radius, const Color& color) {
    for (int i = 0; i < count; ++i) {
        const float size = radius * _dice.Range(0.55f, 1.f);
        Patch(AnyPoint(), {size, size * 0.72f}, color);
    }
}

void GroundPainter::Ripples(int count, const Color& color) {
    const Vec2 crest = DirectionOfYaw(105), wind = DirectionOfYaw(15);
    for (int i = 0; i < count; ++i) {
        Vec2 centre = AnyPoint();
        for (const float reach : {1.1f, 1.8f, 1.3f}) {
            Stroke(centre - crest * reach, centre + crest * reach, reach * 0.2f, 0.22f, color);
            centre += wind * 0.75f + crest * _dice.Range(-0.5f, 0.5f);
        }
    }
}

void GroundPainter::Cracks(int count, const Color& color) {
    for (int i = 0; i < count; ++i) Crack(AnyPoint(), 2, color);
}

void GroundPainter::Specks(int count, const Color& color) {
    for (int i = 0; i < count; ++i) {
        const Vec2 centre = AnyPoint();
        const float size = _dice.Range(0.16f, 0.34f);
        // Half a turn is enough, as a rectangle looks the same after 180 degrees.
        Rectangle(centre, {size, size * 1.3f}, color, _dice.Range(0.f, 180.f));
    }
}

Mesh GroundPainter::Finish() const {
    Mesh mesh = _mesh;
    // Up to 37 layers keep the fixed spacing; beyond that the stack is squeezed to stay under
    // TopHeight, so 60 layers lie 0.00075 apart. Working on a copy leaves the layer numbers
    // intact.
    for (Vertex& vertex : mesh.Vertices) vertex.Position.y *= std::min(LayerHeight, TopHeight / std::max(_layer, 1));
    return mesh;
}

void GroundPainter::AddShape(std::span<const Vec2> clockwise, const Color& color) {
    // Shapes of one colour in a row share a layer, since their overlaps can't be told apart.
    // Painting colour by colour therefore saves layers, while switching back and forth uses one up
    // at each change.
    if (std::exchange(_layerColor, color) != color) ++_layer;
    std::vector<Vec3> corners;
    for (const Vec2& corner : clockwise) corners.emplace_back(corner.x, _layer, corner.y);
    _mesh.AddFace(corners, color);
}

Vec2 GroundPainter::AnyPoint() {
    // Steps by the plastic number's powers never come near to an earlier point, so nothing clumps and nothing is bare.
    constexpr float Jitter = 0.04f;
    _cursor = glm::fract(_cursor + Vec2(0.7548777f, 0.5698403f));
    // The jitter is not kept in the cursor, so the even spread survives it. `fract` wraps a point
    // pushed over one edge to the opposite one; 0.25 becomes -0.5, which is -10 on a square with a
    // half size of 20.
    return (glm::fract(_cursor + _dice.InsideUnitCircle() * Jitter) * 2.f - 1.f) * _halfSize;
}

}  // namespace content
