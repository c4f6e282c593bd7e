/*
 * Defines the main guns' projectiles in three families: shots that fly with a trail and a streak,
 * electric bolts, and a flame that is a standing box with particles. Each family has one function
 * that takes colours and sizes, and the evolved version is a second call with other values. Impact
 * and stream effects are defined first, because the projectile's builder captures the resulting
 * Template. The builders run later than the functions around them, so they capture by value.
 */
#include "content/effects/PooledEffects.h"
#include "content/guns/GunLooks.h"
#include "content/guns/GunTemplates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "gameplay/Layers.h"
#include "gameplay/effects/TrailingEffect.h"
#include "gameplay/player/projectiles/ElectricGunProjectile.h"
#include "gameplay/player/projectiles/FlamethrowerProjectile.h"
#include "gameplay/player/projectiles/ShotgunProjectile.h"

namespace content::guns {
namespace {

// DefineBullets fills these by position. Swapping two members of the same type, such as Width and
// Length, would still compile and quietly change every shot.
struct ShotLook {
    Color Tint;
    Color TrailTint;
    float Width;
    float Length;
    float TrailTime;
    const char* Sound;
    Template Impact;
};

template <class Projectile>
void DefineShot(std::string_view name, const ShotLook& look) {
    // The look is copied, since the callers pass a temporary that is gone once the call ends. The
    // copy of Sound is just a pointer, so it must point to text that outlives the template, as a
    // literal does.
    Template::Define(name, [look](SceneObject& root) {
        // The touch radius is the same for all shots and doesn't follow the look: a wider streak
        // doesn't hit a wider area.
        AddTouch(root, 0.35f);
        // The trail is a little under half as wide as the streak, so a shot of width 1 trails
        // 0.45. The reference is kept because the projectile component needs the trail too.
        TrailRenderer& trail = AddTrail(root, look.TrailTint, look.Width * 0.45f, look.TrailTime);
        AddStreak(root, look.Tint, look.Width, look.Length);
        root.Add<Projectile>(
            {.Base = {.AudioData = Sound(look.Sound), .ExplosionEffect = look.Impact}, .Trail = trail});
    });
}

// Registers the burst under the name and returns its template, so it can stand right inside a
// ShotLook.
Template DefineHit(std::string_view name, const Color& color, float size) {
    return DefineBurst(name, {emitters::Sparks(color, size, 5), emitters::Flash(color, size)});
}

void DefineBullets() {
    DefineShot<BulletProjectile>("projectiles/Bullet",
                                 {Gold, Gold, 1, 1.7f, 0.12f, "impacts/hit", DefineHit("guns/BulletHit", Gold, 1.6f)});
    DefineShot<BulletProjectile>("projectiles/BulletEvolution", {Cyan, Blue, 1.1f, 2.6f, 0.14f, "impacts/hit",
                                                                 DefineHit("guns/BulletEvolutionHit", Cyan, 2.1f)});
    DefineShot<ShotgunProjectile>(
        "projectiles/Pellet", {Gold, Silver, 0.8f, 1, 0.12f, "impacts/hit", DefineHit("guns/PelletHit", Silver, 1.2f)});
    const Template starburst = DefineBurst(
        "guns/Starburst",
        {emitters::Shockwave(Violet, 2.6f, 0.25f), emitters::Twinkles(Gold, 2.2f, 3), emitters::Flash(Violet, 2.4f)});
    DefineShot<ShotgunProjectile>("projectiles/PelletEvolution",
                                  {Gold, Violet, 1.5f, 1.3f, 0.2f, "impacts/explosion-small", starburst});
}

void DefineBolt(const std::string& name, const Color& color, float size) {
    // Everything spatial here scales with the bolt, apart from the fixed lift of 0.8. At size 1.5
    // the arcs start within 0.45, fly out at 6 and measure 1.35 to 2.1.
    const Emitter arcs{.Picture = "fx/lightning",
                       .Facing = ParticleFacing::Velocity,
                       .Burst = 3,
                       .Radius = size * 0.3f,
                       .Offset = {0, 0.8f, 0},
                       .Lifetime = {0.12f, 0.25f},
                       .Speed = size * 4,
                       .Size = {size * 0.9f, size * 1.4f},
                       .Aspect = 1.3f,
                       .ColorOverLife = {Colors::White, color, color},
                       .Opacity = {1, 1, 0.5f}};
    const Template impact = DefineBurst("guns/" + name + "Hit", {emitters::Halo(color, size * 2.5f), arcs});
    const Template crackle = DefineStream("guns/" + name + "Crackle", {{.Picture = "fx/lightning",
                                                                        .RatePerDistance = 0.8f,
                                                                        .Radius = 0.25f,
                                                                        .Lifetime = {0.3f, 0.45f},
                                                                        .Size = {size * 0.9f, size * 1.3f},
                                                                        .Rotation = {0, 360},
                                                                        .ColorOverLife = {Silver, color, color}}});
    // Copies the colour, the size and both templates; the name is used up before the builder runs.
    Template::Define("projectiles/" + name, [=](SceneObject& root) {
        AddTouch(root, 0.5f);
        root.Add<TrailingEffect>(crackle);
        AddTrail(root, color, size * 0.45f, 0.3f);
        // The line reaches 0.4 ahead and 2 behind whatever the size; only its width scales, to
        // 0.75 for a bolt of 1.5. Being local, it travels and turns with the bolt.
        root.Add<LineRenderer>({.Points = {{0, 0, 0.4f}, {0, 0, -2}},
                                .IsLocal = true,
                                .StartWidth = size * 0.5f,
                                .Tint = color,
                                .Style = {.Core = 0.5f},
                                .Jitter = 0.4f});
        root.Add<ElectricGunProjectile>({.AudioData = Sound("weapons/electric-hit"), .ExplosionEffect = impact});
    });
}

/// Sized for a flame 1 long, which sinks a little towards the enemies' chests.
void DefineFlame(const std::string& name, const Color& core, const Color& body, const Color& rim) {
    // Speed and lifetime set the reach. Without drag a particle would go between 0.96 and 1.56,
    // and Drag cuts that down towards the flame's length of 1, so these three have to be tuned
    // together.
    const Emitter jet{.Picture = "fx/smoke",
                      .Glow = 0.15f,
                      .Rate = 75,
                      .Shape = EmitterShape::Cone,
                      .Angle = 8,
                      .Direction = {0, -0.14f, 1},
                      .IsLocal = true,
                      .Lifetime = {0.3f, 0.4f},
                      .Speed = {3.2f, 3.9f},
                      .Drag = 2,
                      .Size = {0.2f, 0.28f},
                      .SizeOverLife = {0.15f, 0.6f, 0.9f, 1, 0.6f},
                      .Rotation = {0, 360},
                      .Spin = {-200, 200},
                      .ColorOverLife = {core, body, body, rim, rim},
                      .Opacity = {1, 1, 0.9f, 0.8f, 0}};
    // Starts as a copy of the jet, so the cone shape, direction, lifetime, speed and drag are
    // shared. A change to those in the jet moves both layers.
    const Emitter tongues = jet.With([&](Emitter& tongue) {
        tongue.Picture = "fx/flame";
        tongue.Facing = ParticleFacing::Velocity;
        tongue.Rate = 45;
        tongue.Angle = 6;
        tongue.Size = {0.14f, 0.2f};
        tongue.Aspect = 1.8f;
        // These pictures are turned along their velocity, so the random turn and spin inherited
        // from the jet have to go.
        tongue.Rotation = tongue.Spin = 0;
        tongue.ColorOverLife = {Colors::White, core, core, body};
    });
    const Template fire = DefineStream("guns/" + name + "Jet", {jet, tongues}, false);
    Template::Define("projectiles/" + name, [fire](SceneObject& root) {
        root.SetLayer(Layers::PlayerProjectile);
        root.Add<Rigidbody>({.IsKinematic = true});
        // The box spans 0 to 1 forwards, which matches the flame's length, half a unit to each
        // side, and from 1 above to 3 below the origin. AddTouch isn't used because it would give
        // a sphere.
        root.Add<BoxCollider>({.Size = {1, 4, 1}, .Centre = {0, -1, 0.5f}, .IsTrigger = true});
        root.Add<TrailingEffect>(fire);
        root.Add<FlamethrowerProjectile>({});
    });
}

}  // namespace

void DefineMainGunProjectiles() {
    DefineBullets();
    DefineBolt("Bolt", Blue, 1.5f);
    DefineBolt("BoltEvolution", Violet, 1.4f);
    DefineFlame("Flame", Silver, Cyan, Blue);
    DefineFlame("FlameEvolution", Color::Hex(0xfff3a8), Color::Hex(0xc77dff), Color::Hex(0x5a2be0));
}

}  // namespace content::guns
