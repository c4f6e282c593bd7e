/*
 * Turns a vector about the vertical axis, leaving y as it is.
 */
#include "foundation/math/VectorOps.h"

#include "foundation/math/MathA.h"

namespace foundation::VectorOps {

Vec3 RotateVectorByYAxis(Vec3 v, float angle) {
    const double radians = angle * 0.017453292f;
    // At 0.2 degrees the sine, 0.0035, becomes 0 and the cosine 1, so nothing turns.
    const auto cosine = static_cast<float>(MathA::RoundToDecimals(std::cos(radians), 2));
    const auto sine = static_cast<float>(MathA::RoundToDecimals(std::sin(radians), 2));
    return {v.x * cosine - v.z * sine, v.y, v.z * cosine + v.x * sine};
}

}  // namespace foundation::VectorOps
