#pragma once

#include "engine/math/Vectors.h"

namespace engine::physics {

/// An axis-aligned box that encloses a shape.
struct Extent {
    Vec3 Min;
    Vec3 Max;

    bool Overlaps(const Extent& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.z <= other.Max.z && Max.z >= other.Min.z &&
               Min.y <= other.Max.y && Max.y >= other.Min.y;
    }
    Extent Grown(float margin) const { return {Min - margin, Max + margin}; }
};

/// A convex shape placed in the world.
struct Shape {
    enum class Kind {
        /// All points within Radius of a segment: a capsule, or a sphere when the segment has no length.
        Round,
        Box,
        /// The lower half of a box, cut from its bottom edge at -z to its top edge at +z.
        Ramp,
    };

    static Shape Round(Vec3 centre, float radius, Vec3 halfSegment = {});
    static Shape Angular(Kind kind, Vec3 centre, const glm::mat3& axes, Vec3 halfExtents);

    Extent Enclose() const;
    Vec3 ToLocal(Vec3 point) const { return (point - Centre) * Axes; }
    /// For a box or a ramp: from its nearest point to `point`, both in the shape's own axes. Zero inside.
    Vec3 LocalOffsetTo(Vec3 point) const;
    /// The outward normal of a ramp's slope, in the shape's own axes.
    Vec3 SlopeNormal() const;

    Kind Type = Kind::Round;
    Vec3 Centre;
    float Radius = 0;
    Vec3 HalfSegment;
    Vec3 HalfExtents;
    glm::mat3 Axes{1};
};

/// Where a moving sphere first meets a shape.
struct Impact {
    float Distance = 0;
    Vec3 Point;
    Vec3 Normal;
};

/// Moves a sphere (a ray when `radius` is 0) along a unit direction. A shape that it starts inside is not hit.
std::optional<Impact> Sweep(const Shape& shape, Vec3 origin, float radius, Vec3 direction, float length);

}  // namespace engine::physics
