#pragma once

#include "engine/math/Vectors.h"

/// Component edits of vectors, and the turn about the vertical axis.
namespace foundation::VectorOps {

// clang-format off
inline Vec3 To3(Vec2 v, bool yToZ = true, float missingValue = 0) {
    return yToZ ? Vec3(v.x, missingValue, v.y) : Vec3(v.x, v.y, missingValue);
}
inline Vec2 To2(Vec3 v, bool zToY = true) { return {v.x, zToY ? v.z : v.y}; }

inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

inline Vec3 AddX(Vec3 v, float amount) { return WithX(v, v.x + amount); }
inline Vec3 AddY(Vec3 v, float amount) { return WithY(v, v.y + amount); }
inline Vec3 AddZ(Vec3 v, float amount) { return WithZ(v, v.z + amount); }

inline Vec3 MulX(Vec3 v, float factor) { return WithX(v, v.x * factor); }
inline Vec3 MulY(Vec3 v, float factor) { return WithY(v, v.y * factor); }
inline Vec3 MulZ(Vec3 v, float factor) { return WithZ(v, v.z * factor); }

inline Vec2 ToFloat(glm::ivec2 v) { return Vec2(v); }
inline Vec3 ToFloat(glm::ivec3 v) { return Vec3(v); }

inline Vec2 SwapXY(Vec2 v) { return {v.y, v.x}; }
inline Vec3 SwapXY(Vec3 v) { return {v.y, v.x, v.z}; }
inline Vec3 SwapXZ(Vec3 v) { return {v.z, v.y, v.x}; }
inline Vec3 SwapYZ(Vec3 v) { return {v.x, v.z, v.y}; }

inline Vec2 Clamp(Vec2 value, Vec2 min, Vec2 max) { return glm::clamp(value, min, max); }
inline Vec3 Clamp(Vec3 value, Vec3 min, Vec3 max) { return glm::clamp(value, min, max); }
// clang-format on

/// A positive angle (degrees) turns +x towards +z. Sine and cosine are rounded to two decimals, which the car's
/// handling is tuned around: tiny turns vanish and the length may change slightly.
Vec3 RotateVectorByYAxis(Vec3 v, float angle);

}  // namespace foundation::VectorOps
