#pragma once

#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/Emitters.h"

/// What the templates of the player's guns are built from.
namespace content::guns {

// Red and orange mean danger, so none of the player's fire has them.
inline const Color Gold = Color::Hex(0xffe23d);
inline const Color Silver = Color::Hex(0xdcecff);
inline const Color Cyan = Color::Hex(0x1fd4ff);
inline const Color Blue = Color::Hex(0x2470ff);
inline const Color Violet = Color::Hex(0x9a45ff);
inline const Color Mint = Color::Hex(0x10d9a0);
inline const Color Ink = Color::Hex(0x2b3060);
inline const Color Scorch = Color::Hex(0x1c1830, 0.4f);

/// An explosion 1 across that burns from white through `color` to `rim`, and never through red.
std::vector<Emitter> Blast(const Color& color, const Color& rim);
/// The puffs that a rocket leaves behind.
Emitter Exhaust(const Color& color, float size);

/// Lets a projectile end its flight on the enemy or the obstacle that it touches.
void AddTouch(SceneObject& projectile, float radius);
TrailRenderer& AddTrail(SceneObject& projectile, const Color& color, float width, float seconds);
/// A bright streak along the way that the projectile points.
void AddStreak(SceneObject& projectile, const Color& color, float width, float length);

}  // namespace content::guns
