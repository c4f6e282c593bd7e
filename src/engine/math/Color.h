/*
 * A colour value with arithmetic on each channel, usable in constant expressions. Results are not
 * clamped, so they can leave the range from 0 to 1, and alpha takes part in the operators like the
 * other channels.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// `Color::Hex(0xffc832)`.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask, which leaves one byte: 0xffc832 gives 255, 200
        // and 50, so about 1, 0.78 and 0.2.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(const Color& other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace engine
