/*
 * Evaluates a cubic curve by distance travelled instead of by its raw parameter. The constructor
 * samples the curve evenly in t and sums the straight pieces into _distances. PlaceAt looks a
 * fraction of that length up in the table to get a span and a t, from which Position and
 * DirectionAt compute their result.
 */
#include "engine/path/CurvedPath.h"

namespace engine {
namespace {

constexpr std::size_t SamplesPerSpan = 32;

}  // namespace

CurvedPath::CurvedPath(std::vector<Vec3> points) : _points(std::move(points)), _distances{0} {
    // Only neighbours are compared, so a path may return to an earlier point. With fewer than two
    // points there would be no span, and size() - 2 would wrap around.
    if (_points.size() < 2 || std::ranges::adjacent_find(_points) != _points.end())
        throw std::invalid_argument("A path needs two or more distinct points.");

    Vec3 previous = _points.front();
    // Entry i of _distances belongs to sample i, and entry 0 is already there. Three points give
    // 64 samples and 65 entries.
    for (std::size_t sample = 1; sample <= (_points.size() - 1) * SamplesPerSpan; ++sample) {
        const Vec3 point = Position(PlaceOfSample(static_cast<float>(sample)));
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 CurvedPath::PointAt(float fraction) const {
    return Position(PlaceAt(fraction));
}

Vec3 CurvedPath::DirectionAt(float fraction) const {
    const auto [span, t] = PlaceAt(fraction);
    // The derivative of Position by t. At t = 0 only the first tangent remains, at t = 1 only the
    // second.
    return glm::normalize((_points[span + 1] - _points[span]) * (6 * t * (1 - t)) +
                          TangentAtPoint(span) * ((1 - t) * (1 - 3 * t)) +
                          TangentAtPoint(span + 1) * (t * (3 * t - 2)));
}

CurvedPath::Place CurvedPath::PlaceOfSample(float sample) const {
    const float spans = sample / SamplesPerSpan;
    // The last sample falls on a whole number, such as 64 / 32 = 2 for two spans. The limit makes
    // that span 1 with t = 1, since no span starts at the last point.
    const std::size_t span = std::min(static_cast<std::size_t>(spans), _points.size() - 2);
    return {span, spans - static_cast<float>(span)};
}

CurvedPath::Place CurvedPath::PlaceAt(float fraction) const {
    // 1.25 becomes 0.25 and -0.25 becomes 0.75, but exactly 1 stays, so that the end can be
    // reached.
    if (fraction < 0 || fraction > 1) fraction -= std::floor(fraction);
    const float distance = fraction * Length();
    // Leaving out the first and last entries keeps both neighbours inside the table, even if
    // rounding puts the distance past the end.
    const auto after = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto before = after - 1;
    // With entries 0, 2, 6 and a distance of 3, this gives sample 1 + (3 - 2) / (6 - 2) = 1.25.
    return PlaceOfSample(static_cast<float>(before - _distances.begin()) + (distance - *before) / (*after - *before));
}

// The slope between the two neighbours, or towards the only neighbour at either end, where the
// divisor is 1 instead of 2.
Vec3 CurvedPath::TangentAtPoint(std::size_t index) const {
    const std::size_t before = index == 0 ? 0 : index - 1;
    const std::size_t after = std::min(index + 1, _points.size() - 1);
    return (_points[after] - _points[before]) / static_cast<float>(after - before);
}

// A cubic Hermite curve that passes through its control points. Spans that meet share the tangent
// there, so the direction does not jump.
Vec3 CurvedPath::Position(Place place) const {
    const auto [span, t] = place;
    return glm::mix(_points[span], _points[span + 1], t * t * (3 - 2 * t)) +
           TangentAtPoint(span) * (t * (1 - t) * (1 - t)) + TangentAtPoint(span + 1) * (t * t * (t - 1));
}

}  // namespace engine
