/*
 * Remaps values between ranges and turns a position along a closed shape into a point. The ring
 * reuses the circle, and the square drives both axes with one trapezoid wave.
 */
#include "foundation/math/MathExt.h"

namespace foundation::MathExt {
namespace {

/// Rises, holds, falls and rests for a quarter each.
float Trapezoid(float position) {
    return position < 0.5f ? Clamp01(4 * position) : 1 - Clamp01(4 * (position - 0.5f));
}

}  // namespace

float Map(float value, float from1, float from2, float to1, float to2) {
    return Lerp(to1, to2, InverseLerp(from1, from2, value));
}

Vec2 GetPointOnUnitCircle(float normalizedPosition) {
    const float angle = normalizedPosition * 6.2831855f;
    return {std::sin(angle), std::cos(angle)};
}

Vec3 GetPointOnRing(const Vec3& centre, float radius, float normalizedPosition) {
    const Vec2 point = GetPointOnUnitCircle(normalizedPosition);
    // The circle's cosine goes to x, so position 0 lies on +x and 0.25 on +z.
    return centre + Vec3(point.y, 0, point.x) * radius;
}

Vec2 GetPointOnUnitSquare(float normalizedPosition) {
    const float quarterAhead = glm::fract(normalizedPosition + 0.25f);
    // At position 0 x is -1 and y, a quarter ahead, is already 1; at 0.125 x has reached 0.
    return {2 * Trapezoid(normalizedPosition) - 1, 2 * Trapezoid(quarterAhead) - 1};
}

}  // namespace foundation::MathExt
