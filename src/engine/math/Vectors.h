#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Left-handed axes: +x right, +y up, +z forward. Angles are in degrees; yaw is clockwise seen from above.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <glm::length_t N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float maxDistance) {
    return SqrLength(to - from) <= maxDistance * maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

/// `t` is kept between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxDistance);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

/// The unit vector of a yaw on the ground plane, as (x, z).
Vec2 DirectionOfYaw(float yaw);
float YawOf(Vec2 direction);

/// From 0 to 180; 0 when either vector is zero.
float Angle(const Vec3& from, const Vec3& to);
/// Positive when the turn is clockwise seen from the tip of `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// The angles that Euler takes, each from 0 to 360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns +z to `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
float Angle(const Quat& from, const Quat& to);
/// `t` is kept between 0 and 1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace engine
