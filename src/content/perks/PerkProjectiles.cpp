/*
 * Defines the templates behind the projectile perks: two colour variants of one expanding wave,
 * and an anomaly whose lasting effect runs between two events of its projectile. Each definition
 * registers the bursts it needs, then a builder that captures their handles and passes them to the
 * projectile component. DefinePerkTemplates registers them under the names from PerkLooks.h, and
 * AddPerks picks a projectile by the same names.
 */
#include "content/effects/PooledEffects.h"
#include "content/guns/GunLooks.h"
#include "content/perks/PerkLooks.h"
#include "content/perks/Perks.h"
#include "engine/render/effects/GroundDecal.h"
#include "gameplay/player/projectiles/ForceWaveProjectile.h"
#include "gameplay/player/projectiles/PersistentDamageProjectile.h"

namespace content {
namespace {

using namespace emitters;

/// Its effects are 1 across, and are scaled to the blast.
void DefineWave(const std::string& name, const Color& color, const Color& rim) {
    // The projectile scales the blast by the explosion's diameter, so sizes here are fractions of
    // it. At a diameter of 8 this dome grows to 0.95 * 8 = 7.6, just inside the rim ring at 1.05 *
    // 8 = 8.4.
    const Emitter dome{.Picture = "fx/bubble",
                       .Glow = 0.15f,
                       .Burst = 1,
                       .Lifetime = 0.4f,
                       .Size = 0.95f,
                       .SizeOverLife = {0.25f, 0.7f, 0.9f, 1},
                       .ColorOverLife = {color},
                       .Opacity = {0.9f, 0.6f, 0}};
    const Emitter rays{.Picture = "fx/spark",
                       .Facing = ParticleFacing::Velocity,
                       .Burst = 26,
                       .Shape = EmitterShape::Circle,
                       .Radius = 0.12f,
                       .Offset = Axis::Up * 0.04f,
                       .Lifetime = {0.3f, 0.45f},
                       .Speed = {1.6f, 2.4f},
                       .Drag = 5,
                       .Size = 0.035f,
                       .Stretch = 0.1f,
                       .ColorOverLife = {Colors::White, color, rim}};
    const Emitter echo = Shockwave(Colors::White, 0.75f, 0.4f).Delayed(0.08f);
    // The wave's name is a prefix for its bursts: projectiles/ForceWave also registers
    // projectiles/ForceWaveCharge and projectiles/ForceWaveBlast.
    const Template charge = DefineBurst(name + "Charge", {Halo(color, 0.5f, 0.15f)});
    const Template blast = DefineBurst(name + "Blast", {Shockwave(rim, 1.05f, 0.5f), echo, dome, rays},
                                       {.Sound = "impacts/force-wave", .Shake = 0.3f});
    // The handles are captured by value, so the builder does not depend on this function's locals.
    Template::Define(name, [charge, blast](SceneObject& root) {
        root.Add<ForceWaveProjectile>(CommonProjectile::Settings{.Base = {.IsSpeedInSeconds = true},
                                                                 .FlightStartedParticle = charge,
                                                                 .ExplosionParticle = blast,
                                                                 .SetExplosionDiameterAsScaleParticle = true});
    });
}

void DefineAnomaly() {
    static constexpr Color Acid = Color::Hex(0xb6ff3a);
    const Template opening = DefineBurst("effects/AnomalyOpening", {Shockwave(Acid, 7), Flash(Acid, 4)});
    Template::Define(perks::Anomaly, [opening](SceneObject& root) {
        // The radius of 0.42 keeps the bubbles' starting points inside the decal, which is 1
        // across and so reaches 0.5 from its middle.
        const Emitter bubbles{.Picture = "fx/bubble",
                              .Rate = 16,
                              .Shape = EmitterShape::Disc,
                              .Radius = 0.42f,
                              .Lifetime = {0.5f, 0.9f},
                              .Gravity = -1,
                              .Size = {0.09f, 0.18f},
                              .SizeOverLife = {0.3f, 1, 1.1f},
                              .ColorOverLife = {Acid}};
        SceneObject& zone = root.AddChild("Zone");
        // Does not play by itself: the projectile gets it as PersistentEffect.
        auto& effect = zone.Add<ParticleSystem>({.Emitters = {bubbles}, .IsLooping = true, .PlaysOnEnable = false});
        auto& vortex = zone.Add<GroundDecal>({.Size = {1, 1},
                                              .Fill = Color::Hex(0x2a1760, 0.7f),
                                              .Rim = Acid,
                                              .RimWidth = 0.2f,
                                              .Picture = "fx/swirl",
                                              .Spin = -160});
        vortex.SetEnabled(false);
        auto& projectile = root.Add<PersistentDamageProjectile>(
            {.Base = {.AudioData = Sound("perks/anomaly"), .IsSpeedInSeconds = true, .ExplosionEffect = opening},
             .RotateDuringFlight = false,
             .PersistentEffect = effect,
             .BurnAudioData = Sound("perks/anomaly-loop")});
        // The decal is not part of PersistentEffect, so these two subscriptions show and hide it
        // with the damage. The lambdas refer to the component itself, not to the local name, so
        // they stay valid after the builder returns, for as long as the component lives.
        projectile.PersistentDamageStart.Subscribe(&vortex, [&vortex] { vortex.SetEnabled(true); });
        projectile.PersistentDamageEnd.Subscribe(&vortex, [&vortex] { vortex.SetEnabled(false); });
    });
}

}  // namespace

void DefinePerkTemplates() {
    DefineWave(perks::ForceWave, guns::Cyan, guns::Blue);
    DefineWave(perks::RepairWave, Color::Hex(0x7dffb0), guns::Mint);
    DefineAnomaly();
}

}  // namespace content
