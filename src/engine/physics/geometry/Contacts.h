#pragma once

#include "engine/physics/geometry/Shape.h"

namespace engine::physics {

/// A place where shape A meets shape B.
struct ContactPoint {
    /// On B's surface.
    Vec3 Point;
    /// From B toward A.
    Vec3 Normal;
    /// Negative where the shapes overlap.
    float Gap = 0;
};

/// The few points that hold two shapes apart.
class ContactPoints {
public:
    static constexpr std::size_t Capacity = 4;

    void Add(const ContactPoint& point) {
        if (_count < Capacity) _points[_count++] = point;
    }
    void Clear() { _count = 0; }
    bool IsEmpty() const { return _count == 0; }
    std::span<ContactPoint> All() { return {_points.data(), _count}; }
    std::span<const ContactPoint> All() const { return {_points.data(), _count}; }

private:
    std::array<ContactPoint, Capacity> _points;
    std::size_t _count = 0;
};

/// Replaces `points` with the places where the shapes are at most `margin` apart; false when there is none.
bool FindContacts(const Shape& a, const Shape& b, float margin, ContactPoints& points);

}  // namespace engine::physics
