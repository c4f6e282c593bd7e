#include "engine/physics/geometry/Shape.h"

namespace engine::physics {
namespace {

constexpr float SweepTolerance = 1e-3f;
constexpr int MaxSweepSteps = 32;

/// From the nearest point of the shape's core (its segment, box or ramp) to `point`.
Vec3 OffsetTo(const Shape& shape, Vec3 point) {
    if (shape.Type != Shape::Kind::Round) return shape.Axes * shape.LocalOffsetTo(shape.ToLocal(point));
    const Vec3 offset = point - shape.Centre;
    const float halfLengthSquared = glm::dot(shape.HalfSegment, shape.HalfSegment);
    if (halfLengthSquared == 0) return offset;
    return offset - shape.HalfSegment * std::clamp(glm::dot(offset, shape.HalfSegment) / halfLengthSquared, -1.f, 1.f);
}

}  // namespace

Shape Shape::Round(Vec3 centre, float radius, Vec3 halfSegment) {
    return {.Centre = centre, .Radius = radius, .HalfSegment = halfSegment};
}

Shape Shape::Angular(Kind kind, Vec3 centre, const glm::mat3& axes, Vec3 halfExtents) {
    // A shape scaled to nothing must still have a slope and faces.
    return {.Type = kind, .Centre = centre, .HalfExtents = glm::max(halfExtents, 1e-4f), .Axes = axes};
}

Extent Shape::Enclose() const {
    const Vec3 reach = Type == Kind::Round ? glm::abs(HalfSegment) + Radius
                                           : glm::abs(Axes[0]) * HalfExtents.x + glm::abs(Axes[1]) * HalfExtents.y +
                                                 glm::abs(Axes[2]) * HalfExtents.z;
    return {Centre - reach, Centre + reach};
}

Vec3 Shape::SlopeNormal() const {
    return glm::normalize(Vec3(0, HalfExtents.z, -HalfExtents.y));
}

Vec3 Shape::LocalOffsetTo(Vec3 point) const {
    Vec3 nearest = glm::clamp(point, -HalfExtents, HalfExtents);
    if (Type == Kind::Ramp && point.y * HalfExtents.z > point.z * HalfExtents.y) {
        const Vec3 halfSlope(0, HalfExtents.y, HalfExtents.z);
        const float along = glm::dot(point, halfSlope) / glm::dot(halfSlope, halfSlope);
        nearest = Vec3(nearest.x, 0, 0) + halfSlope * std::clamp(along, -1.f, 1.f);
    }
    return point - nearest;
}

std::optional<Impact> Sweep(const Shape& shape, Vec3 origin, float radius, Vec3 direction, float length) {
    // A convex shape lies wholly behind the plane through its nearest point, so the sphere can always advance to that
    // plane. A face is reached in one step.
    const float reach = radius + shape.Radius;
    float travelled = 0;
    Vec3 normal;
    for (int step = 0; step < MaxSweepSteps; ++step) {
        const Vec3 centre = origin + direction * travelled;
        const Vec3 offset = OffsetTo(shape, centre);
        const float distance = glm::length(offset);
        const float gap = distance - reach;
        if (step == 0 && gap <= 0) return std::nullopt;
        if (step == 0 || distance > SweepTolerance) normal = offset / distance;
        if (step > 0 && gap <= SweepTolerance) return Impact{travelled, centre - normal * radius, normal};

        const float approach = -glm::dot(direction, normal);
        if (approach <= 0) return std::nullopt;
        travelled += gap / approach;
        if (travelled > length) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine::physics
