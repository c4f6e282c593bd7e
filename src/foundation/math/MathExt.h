#pragma once

#include "engine/math/Vectors.h"

/// Remapping, range tests and points on unit shapes.
namespace foundation::MathExt {

/// Carries `value` from [from1, from2] to [to1, to2] without ever leaving the latter.
float Map(float value, float from1, float from2, float to1, float to2);

/// Both ends are included.
constexpr bool InRange(float target, float a, float b) {
    return a <= target && target <= b;
}

/// An index test: the upper end is excluded.
constexpr bool InRange(int target, int a, int b) {
    return a <= target && target < b;
}

/// Clockwise from the top, one turn per 1.0.
Vec2 GetPointOnUnitCircle(float normalizedPosition);

/// On a level ring, from +x towards +z, one turn per 1.0.
Vec3 GetPointOnRing(const Vec3& centre, float radius, float normalizedPosition);

/// Clockwise from the top-left corner at constant speed, one turn per 1.0.
Vec2 GetPointOnUnitSquare(float normalizedPosition);

}  // namespace foundation::MathExt
