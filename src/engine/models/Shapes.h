#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Vectors.h"

/// The primitives that models are made of. Each is centred on the origin and stands along y.
namespace engine::shapes {

/// Its corners are ordered so that cross(b - a, c - a) points out of the solid.
using Triangle = std::array<Vec3, 3>;
using Solid = std::vector<Triangle>;

/// `bevel` cuts every edge back by that much.
Solid Box(Vec3 size, float bevel);
/// A ramp that is high at the back and comes down to nothing at +z.
Solid Wedge(Vec3 size);
/// A rectangle that faces +z and has no back: an eye, a stripe, a sign.
Solid Plate(Vec2 size);
Solid Cylinder(float radius, float height, int sides, float bevel);
Solid Cone(float radius, float height, int sides);
Solid Sphere(Vec3 radii, int sides, int rings);
/// The upper half of a sphere, closed below, with its base at the origin.
Solid Dome(Vec3 radii, int sides, int rings);
Solid Torus(float radius, float thickness, int sides, int rings);
/// Spins a profile of (radius, height) points, given from the bottom up, about y.
Solid Lathe(std::span<const Vec2> profile, int sides);
/// Gives an outline in the x-y plane a depth along z. It may be concave, but may not cross itself.
Solid Extrusion(std::vector<Vec2> outline, float depth, float bevel);
/// A tube through the points, whose radius goes from `radii.x` at the first to `radii.y` at the last.
Solid Rod(std::span<const Vec3> path, Vec2 radii, int sides);

/// Scales the top of the solid by `scale` and slides it by `shift`, both in x and z; the bottom stays.
void Taper(Solid& solid, Vec2 scale, Vec2 shift);
/// Moves every corner by up to `amount`, always in the same way, and keeps the surface closed.
void Roughen(Solid& solid, float amount);
/// The heights of the lowest and the highest corner.
Vec2 HeightRange(const Solid& solid);
/// The outward normal, as long as twice the area.
Vec3 AreaNormal(const Triangle& triangle);

}  // namespace engine::shapes
