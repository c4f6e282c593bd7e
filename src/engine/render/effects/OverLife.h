#pragma once

#include "engine/math/Vectors.h"

#include <vector>

namespace engine {

/// A value that passes evenly through its stops, from the first at birth to the last at death: `{0.5f, 1, 0}`.
template <class T>
class OverLife {
public:
    OverLife(std::initializer_list<T> stops) : _stops(stops) {}

    T At(float life) const {
        const float place = std::clamp(life, 0.0f, 1.0f) * static_cast<float>(_stops.size() - 1);
        const auto index = static_cast<size_t>(place);
        if (index + 1 >= _stops.size()) return _stops.back();
        return Lerp(_stops[index], _stops[index + 1], place - static_cast<float>(index));
    }

private:
    std::vector<T> _stops;
};

}  // namespace engine
