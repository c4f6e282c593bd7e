/*
 * Computes easing curves and picks one by its enum value. For the powers, the Out and InOut forms
 * are derived from the In form by two mirroring helpers, so a change to an In curve carries over
 * to its partners. The quartic curves have no Type value and are called directly.
 */
#include "foundation/math/EaseExtension.h"

#include "engine/math/Vectors.h"

namespace foundation::EaseExtension {
namespace {

// Turns the curve half a turn about (0.5, 0.5): InQuad at x = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float x) {
    return 1 - in(1 - x);
}

// The In curve at half size, then its mirror image: InQuad at x = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float x) {
    return x < 0.5f ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2;
}

}  // namespace

float ApplyEase(float x, Type type) {
    switch (type) {
        case Type::Linear: return x;
        case Type::InSine: return InSine(x);
        case Type::OutSine: return OutSine(x);
        case Type::InOutSine: return InOutSine(x);
        case Type::InQuad: return InQuad(x);
        case Type::OutQuad: return OutQuad(x);
        case Type::InOutQuad: return InOutQuad(x);
        case Type::InCubic: return InCubic(x);
        case Type::OutCubic: return OutCubic(x);
        case Type::InOutCubic: return InOutCubic(x);
        case Type::OutExpo: return OutExpo(x);
    }
    // Reached only by a number cast to Type that names no curve.
    throw std::out_of_range(fmt::format("The parameter 'type' is out of range: {}", static_cast<int>(type)));
}

// clang-format off
float InSine(float x) { return 1 - std::cos(x * Pi / 2); }
float OutSine(float x) { return std::sin(x * Pi / 2); }
float InOutSine(float x) { return -(std::cos(Pi * x) - 1) / 2; }
float InQuad(float x) { return x * x; }
float OutQuad(float x) { return Out(InQuad, x); }
float InOutQuad(float x) { return InOut(InQuad, x); }
float InCubic(float x) { return x * x * x; }
float OutCubic(float x) { return Out(InCubic, x); }
float InOutCubic(float x) { return InOut(InCubic, x); }
float InQuart(float x) { return x * x * x * x; }
float OutQuart(float x) { return Out(InQuart, x); }
float InOutQuart(float x) { return InOut(InQuart, x); }
// The formula alone gives 1 - 1/1024 at x = 1, so the end is set to exactly 1.
float OutExpo(float x) { return x >= 1 ? 1 : 1 - std::exp2(-10 * x); }
// clang-format on

}  // namespace foundation::EaseExtension
