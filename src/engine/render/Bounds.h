/*
 * Grows boxes from points, carries them through matrices and tests them against the six planes of
 * a camera's volume. An empty box stays empty when it is moved, and no frustum intersects it.
 */
#pragma once

#include "engine/math/Vectors.h"

#include <array>
#include <limits>

namespace engine {

/// A box along the axes; empty until it has taken in a point.
struct Bounds {
    // Min starts above Max, so the first included point replaces both without a special case.
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vec3& center, const Vec3& extents) { return {center - extents, center + extents}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Include(const Vec3& point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }

    /// The box around this one after it has been moved.
    Bounds Transformed(const Mat4& matrix) const {
        // The size of an empty box overflows to minus infinity, which must not reach the matrix.
        if (IsEmpty()) return {};
        // Absolute columns add up what each old axis contributes to the new extents: extents of 1,
        // turned 45 degrees about y, reach 1.41 along x.
        const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(matrix * Vec4(Center(), 1), spread * Extents());
    }
};

/// The volume that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z, so each
        // plane is the fourth row plus or minus another. The planes are not normalised, as only
        // the sign of a distance counts.
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[axis * 2] = rows[3] + rows[axis];
            _planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    bool Intersects(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        const Vec3 center = bounds.Center();
        const Vec3 extents = bounds.Extents();
        for (const Vec4& plane : _planes) {
            const Vec3 normal(plane);
            // Tests the corner that lies furthest along the plane's normal. A box just outside an
            // edge of the volume may still pass, but none that reaches into it is rejected.
            if (glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
