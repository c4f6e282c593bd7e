/*
 * Builds emitter descriptions from a colour and a size; nothing is born or drawn here. The colour
 * helpers derive the hot, pale and dying shades that the recipes run through over a particle's
 * life. Lengths and speeds are mostly multiples of `size`, so one recipe serves small and large
 * effects, and the recipes say where they depart from that. Fields must be named in the order in
 * which `Emitter` declares them, as C++ demands of designated initialisers, and a field left out
 * keeps the default given there.
 */
#include "engine/render/particles/Emitters.h"

namespace engine::emitters {

namespace {

const Spread AnyAngle(0, 360);
const Color Soot{0.25f, 0.22f, 0.24f, 1};

// The white end of the blend borrows the colour's own alpha, so lightening never changes how
// opaque it is.
Color Lightened(const Color& color, float share) {
    return Lerp(color, Color{1, 1, 1, color.A}, share);
}

/// The colour as the hottest part of a fire shows it: orange turns yellow, blue turns cyan.
Color Heated(const Color& color) {
    // Green gains most, which shifts the hue: {1, 0.5, 0.1} becomes {1.3, 0.9, 0.13}, then about
    // {1.26, 0.92, 0.26} after the step towards white. Channels may pass 1, as nothing here clamps
    // them.
    return Lightened(color * Color{1.3f, 1.8f, 1.3f, 1}, 0.15f);
}

/// The colour as a dying fire shows it.
Color Cooled(const Color& color) {
    // Red is kept best, so {1, 0.5, 0.1} sinks to {0.88, 0.25, 0.06}, a dull red.
    return color * Color{0.88f, 0.5f, 0.6f, 1};
}

/// A lopsided eight-sided lump about one unit across.
const MeshPtr& ChunkMesh() {
    // Built on the first call and shared from then on by each debris emitter.
    static const MeshPtr chunk = [] {
        const std::array<Vec3, 4> waist{{{0.6f, 0.1f, 0}, {0, -0.1f, -0.45f}, {-0.5f, 0.1f, 0.1f}, {0.1f, 0, 0.5f}}};
        Mesh mesh;
        for (size_t i = 0; i < waist.size(); ++i) {
            // The remainder joins the last waist point to the first and so closes the ring.
            const Vec3& next = waist[(i + 1) % waist.size()];
            mesh.AddFace({{0.15f, 0.45f, 0}, waist[i], next}, {1, 1, 1, 1});
            // The lower faces name the edge's ends the other way round. Both halves are thereby
            // wound counter-clockwise seen from outside; with the same order, the lower half would
            // face inwards.
            mesh.AddFace({{-0.1f, -0.4f, 0.1f}, next, waist[i]}, {1, 1, 1, 1});
        }
        return Share(std::move(mesh));
    }();
    return chunk;
}

}  // namespace

// A single number for `Lifetime` or `Size` makes a spread without width, so only the angle differs
// from one flash to the next.
Emitter Flash(const Color& color, float size) {
    return {.Picture = "fx/flash",
            .Glow = 0.35f,
            .Burst = 1,
            .Lifetime = 0.12f,
            .Size = size,
            .SizeOverLife = {0.6f, 1, 0.9f, 0.5f},
            .Rotation = AnyAngle,
            .ColorOverLife = {Lightened(color, 0.85f), Heated(color), color},
            .Opacity = {1, 1, 1, 0}};
}

Emitter Halo(const Color& color, float size, float lifetime) {
    return {.Glow = 0.6f,
            .Burst = 1,
            .Lifetime = lifetime,
            .Size = size,
            .SizeOverLife = {0.7f, 1, 1},
            .ColorOverLife = {color},
            .Opacity = {1, 0.6f, 0}};
}

Emitter Sparks(const Color& color, float size, int count) {
    return {.Picture = "fx/spark",
            .Facing = ParticleFacing::Velocity,
            .Glow = 0.25f,
            .Burst = count,
            .Shape = EmitterShape::Dome,
            .Radius = size * 0.08f,
            .Lifetime = {0.25f, 0.5f},
            .Speed = {size * 1.8f, size * 3.6f},
            .Gravity = size * 2,
            .Drag = 4.5f,
            .Size = std::sqrt(size) * 0.17f,
            .SizeOverLife = {1, 1, 0.3f},
            .Aspect = 1.2f,
            .Stretch = 0.08f,
            .ColorOverLife = {Lightened(color, 0.7f), Heated(color), color},
            .Opacity = {1, 1, 1, 0}};
}

// Negative gravity against the drag settles at a steady rise of 1.5 / 4, about 0.38 of `size` per
// second. Opacity stays at 1, so a star leaves by shrinking to nothing, not by fading.
Emitter Twinkles(const Color& color, float size, int count) {
    return {.Picture = "fx/star",
            .Glow = 0.2f,
            .Burst = count,
            .Shape = EmitterShape::Dome,
            .Radius = size * 0.3f,
            .Lifetime = {0.45f, 0.8f},
            .Speed = {size * 0.5f, size * 1.3f},
            .Gravity = -size * 1.5f,
            .Drag = 4,
            .Size = {size * 0.2f, size * 0.38f},
            .SizeOverLife = {0.3f, 1, 0.6f, 0.8f, 0},
            .Spin = {-90, 90},
            .ColorOverLife = {Lightened(color, 0.7f), color, color},
            .Opacity = {1}};
}

// The launch speed is soon lost to drag, after which puffs rise at about 1.4 / 4 = 0.35 of `size`
// per second.
Emitter Smoke(const Color& color, float size, int count) {
    return {.Picture = "fx/smoke",
            .Burst = count,
            .Shape = EmitterShape::Dome,
            .Radius = size * 0.18f,
            .Lifetime = {0.6f, 1.1f},
            .Speed = {size * 0.5f, size * 1.1f},
            .Gravity = -size * 1.4f,
            .Drag = 4,
            .Size = {size * 0.32f, size * 0.5f},
            .SizeOverLife = {0.4f, 1, 1, 0.75f, 0.2f},
            .Rotation = {-40, 40},
            .Spin = {-35, 35},
            .ColorOverLife = {color, Lightened(color, 0.2f)},
            .Opacity = {0.9f, 0.9f, 0.7f, 0}};
}

// The disc sends clouds out level, and the weak lift raises them by no more than 0.15 of `size`
// per second. Unlike smoke, they go on growing while they fade.
Emitter Dust(const Color& color, float size, int count) {
    return {.Picture = "fx/dust",
            .Burst = count,
            .Shape = EmitterShape::Disc,
            .Radius = size * 0.15f,
            .Lifetime = {0.45f, 0.8f},
            .Speed = {size * 0.7f, size * 1.4f},
            .Gravity = -size * 0.6f,
            .Drag = 4,
            .Size = {size * 0.4f, size * 0.55f},
            .SizeOverLife = {0.5f, 1, 1.2f},
            .Rotation = AnyAngle,
            .Spin = {-40, 40},
            .ColorOverLife = {color},
            .Opacity = {0.75f, 0.5f, 0}};
}

// The strong drag stops puffs within 0.1 to 0.28 of `size` from where they start, which keeps the
// ball compact. They stay opaque, so the shrinking at the end is what removes them.
Emitter Fireball(const Color& color, float size, int count) {
    return {.Picture = "fx/smoke",
            .Glow = 0.1f,
            .Burst = count,
            .Shape = EmitterShape::Dome,
            .Radius = size * 0.12f,
            .Lifetime = {0.3f, 0.6f},
            .Speed = {size * 0.8f, size * 2.2f},
            .Gravity = -size * 2.2f,
            .Drag = 8,
            .Size = {size * 0.32f, size * 0.5f},
            .SizeOverLife = {0.5f, 1, 1, 0.8f, 0.15f},
            .Rotation = {-60, 60},
            .Spin = {-70, 70},
            .ColorOverLife = {Lightened(Heated(color), 0.7f), Heated(color), color, Cooled(color), Soot},
            .Opacity = {1}};
}

// `radius` is the width of the burning spot and does not follow `size`. Without drag the tongues
// speed up as they rise. The offset lifts the pictures, which are placed by their centres, by a
// quarter of `size`.
Emitter Flames(const Color& color, float size, float radius, int count) {
    return {.Picture = "fx/flame",
            .Glow = 0.1f,
            .Burst = count,
            .Shape = EmitterShape::Cone,
            .Radius = radius,
            .Angle = 12,
            .Offset = {0, size * 0.25f, 0},
            .Lifetime = {0.4f, 0.65f},
            .Speed = {size * 0.5f, size},
            .Gravity = -size * 2.5f,
            .Size = {size * 0.6f, size * 0.85f},
            .SizeOverLife = {0.4f, 1, 0.8f, 0.5f, 0.1f},
            .Aspect = 1.25f,
            .Rotation = {-12, 12},
            .Spin = {-25, 25},
            .ColorOverLife = {Lightened(Heated(color), 0.3f), color, color, Cooled(color)},
            .Opacity = {1, 1, 1, 0.4f}};
}

// `Opacity` is left at the emitter's default, which ends at 0 and fades the ring out.
Emitter Shockwave(const Color& color, float size, float lifetime) {
    return {.Picture = "fx/ring",
            .Facing = ParticleFacing::Ground,
            .Glow = 0.25f,
            .Burst = 1,
            .Lifetime = lifetime,
            .Size = size,
            .SizeOverLife = {0.2f, 0.65f, 0.85f, 0.95f, 1},
            .ColorOverLife = {Lightened(color, 0.6f), color}};
}

// Gravity is fixed at 18, so speeds follow the root of `size` to make heights follow `size`: the
// fastest chunk, thrown straight up without drag, would climb (6 * root)² / (2 * 18) = `size`.
// Meshes are drawn opaque, so opacity has no effect on them and the final size of 0 is what makes
// them vanish.
Emitter Debris(const Color& color, float size, int count) {
    const float root = std::sqrt(size);
    return {.Mesh = ChunkMesh(),
            .Burst = count,
            .Shape = EmitterShape::Cone,
            .Radius = size * 0.1f,
            .Angle = 50,
            .Lifetime = {0.6f, 1},
            .Speed = {root * 3, root * 6},
            .Gravity = 18,
            .Drag = 1.2f,
            .Size = {root * 0.13f, root * 0.26f},
            .SizeOverLife = {1, 1, 1, 1, 0},
            .Rotation = AnyAngle,
            .Spin = {200, 600},
            .ColorOverLife = {color}};
}

// The random angle keeps repeated stains from looking alike.
Emitter Stain(std::string picture, const Color& color, float size, float lifetime) {
    return {.Picture = std::move(picture),
            .Facing = ParticleFacing::Ground,
            .Burst = 1,
            .Lifetime = lifetime,
            .Size = size,
            .Rotation = AnyAngle,
            .ColorOverLife = {color}};
}

// The order matters, since later emitters cover earlier ones: smoke lies beneath the fireball, and
// the flash comes last. The smoke waits 0.1 seconds, by when the flash of 0.12 seconds is nearly
// over. Smoke is gone after 1.2 seconds at the latest, so the scorch, at 2 seconds, decides when
// the effect ends.
std::vector<Emitter> Explosion(const Color& color, float size) {
    return {Stain("fx/scorch", {0.12f, 0.08f, 0.08f, 0.5f}, size * 0.75f, 2),
            Shockwave(Heated(color), size * 1.1f),
            Smoke(Soot, size * 0.8f, 6).Delayed(0.1f),
            Fireball(color, size),
            Sparks(color, size * 1.2f, 12),
            Flash(color, size)};
}

}  // namespace engine::emitters
