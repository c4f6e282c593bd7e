/*
 * Helpers for numbers, vectors and rotations that take and return degrees and use radians only
 * inside the trigonometry. Normalized gives zero for a vector too short to have a direction, and
 * the rotation builders test for that to fall back to no rotation or to a substitute axis.
 * FromToRotation builds on Angle and AngleAxis, RotateTowards on Angle and Slerp.
 */
#include "engine/math/Vectors.h"

namespace engine {

namespace {

Vec3 AnyPerpendicular(const Vec3& direction) {
    // Forward takes over for a nearly vertical direction, whose cross product with up would shrink
    // towards zero.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle rounds to 360 itself in the line above; it becomes 0 to keep the
    // result below 360.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxDistance) {
    if (std::abs(to - from) <= maxDistance) return to;
    return to > from ? from + maxDistance : from - maxDistance;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 the 340 becomes -20.
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 DirectionOfYaw(float yaw) {
    return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
}

float YawOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

float Angle(const Vec3& from, const Vec3& to) {
    if (SqrLength(from) * SqrLength(to) < 1e-20f) return 0;
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // Looking straight up or down, yaw and roll turn about the same line, so the whole turn is
    // given to yaw and roll stays 0.
    const bool isVertical = std::abs(forward.y) > 0.99999f;
    const Vec3 degrees =
        glm::degrees(Vec3(std::asin(std::clamp(-forward.y, -1.f, 1.f)),
                          isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                          isVertical ? 0 : std::atan2(right.y, up.y)));
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel vectors yield no axis. For opposite ones the angle is 180 and any perpendicular
    // will do; for equal directions the angle is 0 and the axis doesn't matter.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(Normalized(from)) : axis);
}

float Angle(const Quat& from, const Quat& to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // from 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returning `to` early also avoids dividing by an angle of 0 when maxDegrees is 0.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
