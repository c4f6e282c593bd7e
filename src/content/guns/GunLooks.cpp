/*
 * Shared pieces for projectile templates. Two functions return particle emitters as plain values
 * and leave their use to the caller, while the Add functions attach collision, a trail or a streak
 * to the object they are given. Those three are independent of each other, so a template can take
 * just the ones it needs.
 */
#include "content/guns/GunLooks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "gameplay/Layers.h"

namespace content::guns {

std::vector<Emitter> Blast(const Color& color, const Color& rim) {
    return {emitters::Stain("fx/scorch", Scorch, 0.6f, 1.2f),
            emitters::Shockwave(rim, 1.1f),
            emitters::Smoke(Ink.WithAlpha(0.7f), 0.75f, 5).With([](Emitter& smoke) { smoke.Lifetime = {0.4f, 0.7f}; }),
            emitters::Fireball(color, 0.9f).With([&](Emitter& fire) {
                // The lambda borrows both colours by reference, so it has to run before Blast
                // returns.
                fire.ColorOverLife = {Colors::White, color, color, rim, rim};
            }),
            emitters::Sparks(rim, 1, 8).With([](Emitter& sparks) { sparks.Size = 0.07f; }),
            emitters::Flash(color, 0.9f)};
}

Emitter Exhaust(const Color& color, float size) {
    // The spacing of the puffs grows with their size: size 0.5 gives 3 puffs per unit of distance,
    // size 1.5 gives 1. The size must not be zero, because it divides here.
    return {.Picture = "fx/smoke",
            .RatePerDistance = 1.5f / size,
            .Radius = size * 0.15f,
            .Lifetime = {0.3f, 0.5f},
            .Speed = size * 0.6f,
            .Gravity = -2,
            .Size = {size * 0.8f, size * 1.1f},
            .SizeOverLife = {0.5f, 1, 0.8f, 0.2f},
            .Rotation = {0, 360},
            .ColorOverLife = {color, Silver, Silver},
            .Opacity = {1, 0.85f, 0.3f}};
}

void AddTouch(SceneObject& projectile, float radius) {
    projectile.SetLayer(Layers::PlayerProjectile);
    // Kinematic, because the projectile's own code moves it and not the physics forces. The
    // trigger collider reports a touch without pushing anything away.
    projectile.Add<Rigidbody>({.IsKinematic = true});
    projectile.Add<SphereCollider>({.Radius = radius, .IsTrigger = true});
}

TrailRenderer& AddTrail(SceneObject& projectile, const Color& color, float width, float seconds) {
    return projectile.Add<TrailRenderer>({.Time = seconds,
                                          .Width = width,
                                          .ColorOverLife = {color},
                                          .Opacity = {1, 0.8f, 0},
                                          .Style = {.Core = 0.3f, .Outline = Ink.WithAlpha(0.35f)}});
}

void AddStreak(SceneObject& projectile, const Color& color, float width, float length) {
    // The two ends add up to the length, with the larger part behind the object: a length of 2.6
    // runs from 1.04 ahead to 1.56 behind.
    projectile.Add<LineRenderer>({.Points = {{0, 0, length * 0.4f}, {0, 0, -length * 0.6f}},
                                  .IsLocal = true,
                                  .StartWidth = width,
                                  .Tint = color,
                                  .Style = {.Picture = "fx/spark", .Core = 0.45f, .Outline = Ink.WithAlpha(0.85f)}});
}

}  // namespace content::guns
