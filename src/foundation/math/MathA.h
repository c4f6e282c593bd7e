#pragma once

#include "engine/math/Vectors.h"

/// Integer and double utilities.
namespace foundation::MathA {

/// An exact half goes to the even neighbour.
int64_t Round(double value);
double RoundToDecimals(double value, int decimals);

/// These ignore noise below 15 significant digits of a double and 7 of a float; they throw on overflow.
int64_t Ceil(double value);
int64_t Ceil(float value);
int64_t Floor(double value);
int64_t Floor(float value);

/// Unlike `std::clamp`, defined for a reversed range too.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return value > max ? max : value;
}

template <std::integral T>
constexpr T Max(T a, T b) {
    return std::max(a, b);
}

template <std::integral T>
constexpr T Min(T a, T b) {
    return std::min(a, b);
}

/// 0 when there are no values.
int64_t Min(std::span<const int64_t> values);
double Min(std::span<const double> values);

/// `t` is clamped to [0, 1] in these three.
double Lerp(double a, double b, float t);
Vec2 Bezier2(Vec2 a, Vec2 b, Vec2 c, float t);
Vec3 Bezier3(Vec3 a, Vec3 b, Vec3 c, float t);

/// Both wrap around on overflow.
int64_t Fibonacci(int n);
int32_t Factorial(int n);

/// A fair coin.
bool Random();

}  // namespace foundation::MathA
