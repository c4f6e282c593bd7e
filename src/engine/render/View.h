#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// How a camera sees the world in one frame.
struct View {
    Mat4 ViewProjection{1};
    Vec3 Position;
    Vec3 Right;
    Vec3 Up;
    Vec3 Forward;
    bool IsOrthographic = false;

    /// The line of sight through a point, of length 1.
    Vec3 SightThrough(const Vec3& point) const {
        return IsOrthographic || point == Position ? Forward : glm::normalize(point - Position);
    }
    float DepthOf(const Vec3& point) const { return glm::dot(point - Position, Forward); }
};

}  // namespace engine
