/*
 * Provides rounding, interpolation and small integer functions. Ceil and Floor first pass the
 * value through decimal text of limited precision, so that binary noise does not push the result
 * to the next integer, and then check its range before the cast.
 */
#include "foundation/math/MathA.h"

#include <charconv>

#include "engine/core/Random.h"

namespace foundation::MathA {
namespace {

constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;

// Writes the value as text and reads it back. Scientific notation puts one digit before the point,
// hence `digits - 1`. With 15 digits 3.0000000000000004 becomes 3, so Ceil gives 3 and not 4.
double KeepSignificantDigits(double value, int digits) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific, digits - 1);
    std::from_chars(text.data(), written.ptr, value);
    return value;
}

int64_t ToInteger(double whole) {
    constexpr double limit = 0x1p63;
    // Negated so that NaN, which fails both comparisons, throws too. The upper limit is excluded
    // because 2^63 is one more than the largest int64_t.
    if (!(whole >= -limit && whole < limit)) {
        throw std::overflow_error(fmt::format("{} does not fit a 64-bit integer", whole));
    }
    return static_cast<int64_t>(whole);
}

template <class T>
T Smallest(std::span<const T> values) {
    return values.empty() ? T{} : std::ranges::min(values);
}

template <class Vector>
Vector Bezier(Vector a, Vector b, Vector c, float t) {
    // At t = 0.5 the points a, b and c weigh 1/4, 1/2 and 1/4, so the curve is pulled towards b
    // without reaching it.
    return engine::Lerp(engine::Lerp(a, b, t), engine::Lerp(b, c, t), t);
}

}  // namespace

int64_t Round(double value) {
    return std::llrint(value);
}

double RoundToDecimals(double value, int decimals) {
    // Negative decimals work too: 1234 with -2 becomes 12.34, then 12, then 1200.
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int64_t Ceil(double value) {
    return ToInteger(std::ceil(KeepSignificantDigits(value, DoubleDigits)));
}

int64_t Ceil(float value) {
    return ToInteger(std::ceil(KeepSignificantDigits(value, FloatDigits)));
}

int64_t Floor(double value) {
    return ToInteger(std::floor(KeepSignificantDigits(value, DoubleDigits)));
}

int64_t Floor(float value) {
    return ToInteger(std::floor(KeepSignificantDigits(value, FloatDigits)));
}

int64_t Min(std::span<const int64_t> values) {
    return Smallest(values);
}

double Min(std::span<const double> values) {
    return Smallest(values);
}

double Lerp(double a, double b, float t) {
    return engine::Lerp(a, b, t);
}

Vec2 Bezier2(Vec2 a, Vec2 b, Vec2 c, float t) {
    return Bezier(a, b, c, t);
}

Vec3 Bezier3(Vec3 a, Vec3 b, Vec3 c, float t) {
    return Bezier(a, b, c, t);
}

int64_t Fibonacci(int n) {
    uint64_t current = 0;
    uint64_t next = 1;
    // The old `next` moves to `current` while the sum takes its place: n = 6 gives 8, and n of 0
    // or less gives 0.
    for (int i = 0; i < n; ++i) current = std::exchange(next, current + next);
    return static_cast<int64_t>(current);
}

int32_t Factorial(int n) {
    // Unsigned, since signed overflow would be undefined. 12! is the last to fit; n below 2 gives
    // 1.
    uint32_t product = 1;
    for (int factor = n; factor > 1; --factor) product *= static_cast<uint32_t>(factor);
    return static_cast<int32_t>(product);
}

bool Random() {
    return engine::Random::Range(0, 2) == 1;
}

}  // namespace foundation::MathA
