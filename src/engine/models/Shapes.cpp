/*
 * Makes triangle lists for the basic shapes and reworks them. Except for the plate, shapes are
 * rows of rings with equal numbers of points: Skin joins neighbouring rings, Loft also closes the
 * ends, and Lathe makes the rings from a profile. Add drops triangles without area, so points may
 * coincide where a bevel is zero or a tip closes. Rod and Extrusion throw std::invalid_argument
 * for points they cannot use. Taper and Roughen change a finished solid in place.
 */
#include "engine/models/Shapes.h"

#include <limits>
#include <numeric>

namespace engine::shapes {
namespace {

constexpr float Tiny = 1e-7f;

/// A cross-section. Seen from the next one, its points run in the order that makes a face point at the viewer.
using Ring = std::vector<Vec3>;

// A triangle without area has no direction, and normalising its AreaNormal would give NaN.
void Add(Solid& solid, const Triangle& triangle) {
    if (glm::length(AreaNormal(triangle)) > Tiny) solid.push_back(triangle);
}

/// The skin between consecutive rings, open at both ends.
Solid Skin(std::span<const Ring> rings) {
    Solid solid;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (size_t i = 0; i < lower.size(); ++i) {
            // Wraps round to close the ring: of 4 points, the last joins point 0. Both rings must
            // have the same number.
            const size_t next = (i + 1) % lower.size();
            Add(solid, {lower[i], lower[next], upper[next]});
            Add(solid, {lower[i], upper[next], upper[i]});
        }
    }
    return solid;
}

/// The skin, closed by its first and last ring, which must be convex.
Solid Loft(std::span<const Ring> rings) {
    Solid solid = Skin(rings);
    const Ring& bottom = rings.front();
    const Ring& top = rings.back();
    // A fan from point 0, with two triangles for a ring of four. The lower one runs the other way
    // round, as it faces away from the next ring.
    for (size_t i = 2; i < bottom.size(); ++i) {
        Add(solid, {bottom[0], bottom[i], bottom[i - 1]});
        Add(solid, {top[0], top[i - 1], top[i]});
    }
    return solid;
}

/// A regular polygon with one flat side towards +z.
Ring Circle(float radius, float height, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the flat side at +z: four sides start at 45 degrees. The radius
        // reaches to the corners, so radius 1 gives a square 1.41 wide.
        const float angle = 2 * Pi * (i + 0.5f) / sides;
        ring.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
    }
    return ring;
}

// Points run in the same direction as in Circle. There are eight even when `cut` is 0 and they
// coincide in pairs, so that Skin can join the ring to one with cut corners.
Ring CutRectangle(Vec2 half, float height, float cut) {
    const auto [x, z] = std::pair(half.x, half.y);
    return {{x - cut, height, z},  {x, height, z - cut},  {x, height, cut - z},  {x - cut, height, -z},
            {cut - x, height, -z}, {-x, height, cut - z}, {-x, height, z - cut}, {cut - x, height, z}};
}

Solid Ellipsoid(Vec3 radii, int sides, int rings, float lowestLatitude) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float latitude = std::lerp(lowestLatitude, Pi / 2, static_cast<float>(i) / rings);
        const float radius = std::cos(latitude);
        // The cosine of a rounded Pi / 2 is not quite zero. Snapping it makes the pole a single
        // point instead of a tiny ring.
        profile.emplace_back(radius < 1e-4f ? 0 : radius, std::sin(latitude));
    }
    Solid solid = Lathe(profile, sides);
    for (Triangle& triangle : solid) {
        for (Vec3& corner : triangle) corner *= radii;
    }
    return solid;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The outline moved inwards by `inset`, as a ring at the given z.
Ring Inset(std::span<const Vec2> outline, float inset, float z) {
    Ring ring;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        // Neighbouring points must differ, or there is no direction to normalise.
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // Inwards is to the left, so the outline must run counterclockwise. With `in` (1, 0) and
        // `out` (0, 1) the mitre is (-1, 1), one unit from both edges. The floor of 0.3 keeps a
        // sharp corner from being thrown far off.
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.3f);
        ring.emplace_back(outline[i] + mitre * inset, z);
    }
    return ring;
}

/// Cuts an outline of positive area into triangles, one ear at a time.
std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear turns left or runs straight, with no other remaining point inside or on its edge.
    // Points are compared by place, so one that coincides with a corner does not block it.
    const auto isEar = [&](const std::array<size_t, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return Cross(b - a, c - b) >= -Tiny && std::ranges::none_of(left, [&](size_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::array<size_t, 3>> triangles;
    // Each round cuts off one point, so six points give four triangles.
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
        if (ear == left.size()) throw std::invalid_argument("the outline crosses itself");
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

/// A value from -1 to 1 on each axis that depends on the position alone.
Vec3 Noise(Vec3 position) {
    // Goes through int because converting a negative float to unsigned is undefined. Corners in
    // the same place fall into the same cell and so move together in Roughen.
    const glm::uvec3 cell(glm::ivec3(glm::round(position * 997.f)));
    uint32_t state = cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u;
    Vec3 noise;
    for (int axis = 0; axis < 3; ++axis) {
        state = (state ^ state >> 15) * 2654435761u + 1;
        // The upper 16 bits run from 0 to 65535, which maps to -1 and 1.
        noise[axis] = static_cast<float>(state >> 16) / 32767.5f - 1;
    }
    return noise;
}

}  // namespace

Solid Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.f;
    // No more than half the shortest side. A size of 2 with bevel 0.1 has rings at -1, -0.9, 0.9
    // and 1; the outer two are drawn in by 0.1, so each corner of the box becomes a small
    // triangle.
    const float cut = std::min({bevel, half.x, half.y, half.z});
    const Vec2 outer(half.x, half.z);
    return Loft(std::array{CutRectangle(outer - cut, -half.y, 0), CutRectangle(outer, cut - half.y, cut),
                           CutRectangle(outer, half.y - cut, cut), CutRectangle(outer - cut, half.y, 0)});
}

Solid Wedge(Vec3 size) {
    const Vec3 half = size / 2.f;
    // The cross-sections follow x here instead of y, with a right triangle at either end.
    const auto side = [&](float x) { return Ring{{x, -half.y, -half.z}, {x, half.y, -half.z}, {x, -half.y, half.z}}; };
    return Loft(std::array{side(-half.x), side(half.x)});
}

Solid Plate(Vec2 size) {
    const Vec3 right(size.x / 2, 0, 0), up(0, size.y / 2, 0);
    return {{-right - up, right - up, right + up}, {-right - up, right + up, up - right}};
}

Solid Cylinder(float radius, float height, int sides, float bevel) {
    const float half = height / 2;
    // The limits keep the radius from going below zero and the two bevels from overlapping.
    // Without a bevel the rings coincide in pairs and Add drops the faces between them.
    const float cut = std::min({bevel, radius, half});
    return Lathe(
        std::array<Vec2, 4>{{{radius - cut, -half}, {radius, cut - half}, {radius, half - cut}, {radius - cut, half}}},
        sides);
}

Solid Cone(float radius, float height, int sides) {
    return Lathe(std::array<Vec2, 2>{{{radius, -height / 2}, {0, height / 2}}}, sides);
}

Solid Sphere(Vec3 radii, int sides, int rings) {
    // A single ring would lead from pole to pole, both of radius 0, and leave no surface.
    return Ellipsoid(radii, sides, std::max(rings, 2), -Pi / 2);
}

Solid Dome(Vec3 radii, int sides, int rings) {
    // Starts at the equator, so the lower fan of Loft closes the base.
    return Ellipsoid(radii, sides, rings, 0);
}

Solid Torus(float radius, float thickness, int sides, int rings) {
    std::vector<Ring> circles;
    for (int i = 0; i < rings; ++i) {
        const float angle = 2 * Pi * (i + 0.5f) / rings;
        circles.push_back(Circle(radius + thickness * std::cos(angle), thickness * std::sin(angle), sides));
    }
    // The first circle again closes the tube. Skin is enough, as there are no ends to cover.
    circles.push_back(circles.front());
    return Skin(circles);
}

Solid Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(Circle(point.x, point.y, sides));
    return Loft(rings);
}

Solid Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // Inset and Triangulate come later and rely on this. The modulo also compares the last
        // point with the first.
        if (next == outline[i]) throw std::invalid_argument("the outline repeats a point");
        area += Cross(outline[i], next);
    }
    // `area` is twice the signed area and negative for a clockwise outline, which Inset would push
    // outwards.
    if (area < 0) std::ranges::reverse(outline);

    const float half = depth / 2;
    const float cut = std::min(bevel, half);
    const std::array rings{Inset(outline, cut, -half), Inset(outline, 0, cut - half), Inset(outline, 0, half - cut),
                           Inset(outline, cut, half)};
    Solid solid = Skin(rings);
    // Loft's fans would fail on a concave outline. Inset keeps the number and order of points, so
    // these indices fit the bevelled rings as well.
    for (const auto [a, b, c] : Triangulate(outline)) {
        Add(solid, {rings.front()[a], rings.front()[c], rings.front()[b]});
        Add(solid, {rings.back()[a], rings.back()[b], rings.back()[c]});
    }
    return solid;
}

Solid Rod(std::span<const Vec3> path, Vec2 radii, int sides) {
    if (std::ranges::adjacent_find(path) != path.end()) throw std::invalid_argument("the path repeats a point");
    std::vector<Ring> rings;
    // Circle lies flat, so the axis of an unturned ring is y.
    Vec3 direction(0, 1, 0);
    Quat turn = NoRotation;
    // Needs two points or more: an empty path would wrap round here, and a single one would divide
    // by zero below.
    const size_t last = path.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 in = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 out = i < last ? glm::normalize(path[i + 1] - path[i]) : Vec3(0);
        // At a bend the ring stands across the bisector of both directions. Opposite ones cancel
        // out and leave none.
        if (glm::length(in + out) < 1e-4f) throw std::invalid_argument("the path turns straight back");
        // Each ring is turned on from the one before, so that the tube does not twist.
        const Vec3 along = glm::normalize(in + out);
        turn = FromToRotation(direction, along) * turn;
        direction = along;
        // Goes by the number of the point, not by distance: radii 1 and 0 over three points give
        // 0.5 at the middle one.
        Ring ring = Circle(std::lerp(radii.x, radii.y, static_cast<float>(i) / last), 0, sides);
        for (Vec3& point : ring) point = path[i] + turn * point;
        rings.push_back(std::move(ring));
    }
    return Loft(rings);
}

void Taper(Solid& solid, Vec2 scale, Vec2 shift) {
    const Vec2 range = HeightRange(solid);
    // A flat solid would divide by zero below. An empty one stops here too, as its range is upside
    // down.
    if (range.y - range.x < Tiny) return;
    Solid tapered;
    for (Triangle triangle : solid) {
        for (Vec3& corner : triangle) {
            // 0 at the bottom and 1 at the top. Halfway up, x = 1 with scale 0.5 and shift 0.2
            // goes half the way to 0.7, which is 0.85.
            const float share = (corner.y - range.x) / (range.y - range.x);
            corner.x = std::lerp(corner.x, corner.x * scale.x + shift.x, share);
            corner.z = std::lerp(corner.z, corner.z * scale.y + shift.y, share);
        }
        // A scale of 0 draws the top together, so triangles can lose their area here.
        Add(tapered, triangle);
    }
    solid = std::move(tapered);
}

void Roughen(Solid& solid, float amount) {
    for (Triangle& triangle : solid) {
        for (Vec3& corner : triangle) corner += Noise(corner) * amount;
    }
}

Vec2 HeightRange(const Solid& solid) {
    // Starts upside down, so that the first corner sets both ends.
    Vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const Triangle& triangle : solid) {
        for (const Vec3& corner : triangle) range = {std::min(range.x, corner.y), std::max(range.y, corner.y)};
    }
    return range;
}

Vec3 AreaNormal(const Triangle& triangle) {
    return glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
}

}  // namespace engine::shapes
