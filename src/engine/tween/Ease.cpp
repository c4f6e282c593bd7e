#include "engine/tween/Ease.h"

#include "engine/math/Vectors.h"

namespace engine {

namespace {

float Bounce(float t) {
    // Four parabolas of one steepness, each a quarter as high as the one before.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return std::max({arc(0, 1), arc(1.5f, 1 / 4.f), arc(2.25f, 1 / 16.f), arc(2.625f, 1 / 64.f)});
}

/// The "in" form of each family, in the order of the enumeration.
constexpr std::array<float (*)(float), 8> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const size_t index = static_cast<size_t>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
