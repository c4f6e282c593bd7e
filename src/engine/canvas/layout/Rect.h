#pragma once

#include "engine/math/Vectors.h"

namespace engine {

/// A distance from each edge of a rectangle.
struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Insets Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    Vec2 Lower() const { return {Left, Bottom}; }
    Vec2 Upper() const { return {Right, Top}; }
    Vec2 Total() const { return Lower() + Upper(); }
};

/// An upright rectangle between its bottom left and its top right corner.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    /// The point at the given share of the width and of the height.
    Vec2 At(Vec2 share) const { return Min + Size() * share; }
    Rect Part(const Rect& shares) const { return {At(shares.Min), At(shares.Max)}; }
    Rect Shrunk(const Insets& insets) const { return {Min + insets.Lower(), Max - insets.Upper()}; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Takes points from one plane to another: moved, turned and scaled.
struct Affine {
    glm::mat2 Axes{1};
    Vec2 Origin;

    Vec2 operator*(Vec2 point) const { return Axes * point + Origin; }
    Affine operator*(const Affine& inner) const { return {Axes * inner.Axes, *this * inner.Origin}; }
    /// The side of the square that a unit square's area becomes.
    float Scale() const { return std::sqrt(std::abs(glm::determinant(Axes))); }

    /// The point that lands on the given one; none when everything is squashed flat.
    std::optional<Vec2> Source(Vec2 point) const {
        if (Scale() < 1e-6f) return {};
        return glm::inverse(Axes) * (point - Origin);
    }

    /// The upright rectangle around what becomes of the given one.
    Rect Enclose(const Rect& rect) const {
        const Vec2 center = *this * rect.Center();
        const Vec2 reach = (glm::abs(Axes[0]) * rect.Size().x + glm::abs(Axes[1]) * rect.Size().y) / 2.f;
        return {center - reach, center + reach};
    }
};

}  // namespace engine
