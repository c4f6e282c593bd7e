#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// A smooth curve through control points, walked by distance.
class CurvedPath {
public:
    /// Needs two or more points, with no two neighbours equal.
    explicit CurvedPath(std::vector<Vec3> points);

    float Length() const { return _distances.back(); }
    /// The point at a fraction of the length. A fraction outside 0 to 1 wraps around.
    Vec3 PointAt(float fraction) const;
    /// The unit direction at a fraction of the length. A fraction outside 0 to 1 wraps around.
    Vec3 DirectionAt(float fraction) const;

private:
    /// A place on the cubic between two control points.
    struct Place {
        std::size_t Span;
        float T;
    };

    Place PlaceOfSample(float sample) const;
    Place PlaceAt(float fraction) const;
    Vec3 TangentAtPoint(std::size_t index) const;
    Vec3 Position(Place place) const;

    std::vector<Vec3> _points;
    /// The distance from the start to each of the evenly spread samples.
    std::vector<float> _distances;
};

}  // namespace engine
