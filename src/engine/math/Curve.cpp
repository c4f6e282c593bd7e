/*
 * Finds the two keys around a time and blends between them, in a straight line or, for smooth
 * curves, with the slopes that SlopeAt gives for both ends.
 */
#include "engine/math/Curve.h"

namespace engine {

Curve Curve::Smooth(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    curve._isSmooth = true;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The negated test sends NaN to the first value too. With both ends handled, the search below
    // stops within the keys.
    if (!(time > _keys.front().Time)) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    size_t next = 1;
    while (_keys[next].Time <= time) ++next;
    const Key &from = _keys[next - 1], &to = _keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (!_isSmooth) return from.Value + (to.Value - from.Value) * t;

    const float rest = 1 - t;
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(size_t index) const {
    const auto slopeAfter = [this](size_t key) {
        return (_keys[key + 1].Value - _keys[key].Value) / std::max(_keys[key + 1].Time - _keys[key].Time, 1e-6f);
    };
    if (index == 0) return slopeAfter(0);
    if (index + 1 == _keys.size()) return slopeAfter(index - 1);
    const float before = slopeAfter(index - 1), after = slopeAfter(index);
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. Where the direction
    // turns, the slope is 0, so a peak stays level.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
