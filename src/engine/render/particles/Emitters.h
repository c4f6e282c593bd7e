#pragma once

#include "engine/render/particles/Emitter.h"

/// Ready-made emitters to build effects from. Each is a burst about `size` units across; `PerSecond` and `PerDistance`
/// make it a stream, `With` changes anything else. Within a system, later emitters are drawn over earlier ones.
namespace engine::emitters {

/// A spiky burst of light that is gone in a blink: a muzzle, a hit.
Emitter Flash(const Color& color, float size);
/// A soft light that swells and fades.
Emitter Halo(const Color& color, float size, float lifetime = 0.3f);
/// Streaks flying out and falling.
Emitter Sparks(const Color& color, float size, int count = 10);
/// Twinkling stars that drift upwards: pick-ups, healing.
Emitter Twinkles(const Color& color, float size, int count = 8);
/// Chunky puffs that billow, rise and shrink away.
Emitter Smoke(const Color& color, float size, int count = 6);
/// Soft clouds that spread along the ground.
Emitter Dust(const Color& color, float size, int count = 6);
/// Puffs that burn from white-hot through `color` to soot.
Emitter Fireball(const Color& color, float size, int count = 9);
/// Tongues of fire, `size` tall, rising from a disc.
Emitter Flames(const Color& color, float size, float radius, int count = 6);
/// A ring racing out along the ground.
Emitter Shockwave(const Color& color, float size, float lifetime = 0.35f);
/// Solid chunks thrown up, which tumble to the ground.
Emitter Debris(const Color& color, float size, int count = 8);
/// A mark that stays on the ground for a while, such as "fx/scorch" or "fx/splat".
Emitter Stain(std::string picture, const Color& color, float size, float lifetime = 3);

/// A whole explosion out of the above, with a blast `size` units across.
std::vector<Emitter> Explosion(const Color& color, float size);

}  // namespace engine::emitters
