#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A function drawn through keys, such as `{{0, 0}, {0.5f, 1}, {1, 0}}`. Outside its keys it stays level.
class Curve {
public:
    struct Key {
        float Time;
        float Value;
    };

    Curve() = default;
    /// Straight lines between the keys, which come in the order of their times.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// A rounded line through the keys that never overshoots them.
    static Curve Smooth(std::vector<Key> keys);
    static Curve Constant(float value) { return {{0, value}}; }

    /// A curve without keys gives 0.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> _keys;
    bool _isSmooth = false;
};

}  // namespace engine
