/*
 * Registers what the guns fire: rockets, lasers, burning bottles and the drone's shots, with the
 * effects that go with them. Each function first defines its bursts and streams, then a projectile
 * template whose builder holds on to them. The builders run later, once per object made, so they
 * capture templates, colours and looks by value. A builder puts together the model, trail or beam
 * and adds the projectile component, which receives the effects and sounds for its launch, its hit
 * or its burning.
 */
#include "content/effects/PooledEffects.h"
#include "content/guns/GunLooks.h"
#include "content/guns/GunTemplates.h"
#include "engine/models/ModelInstance.h"
#include "engine/render/effects/GroundDecal.h"
#include "gameplay/effects/TrailingEffect.h"
#include "gameplay/player/projectiles/EvolvedMolotov.h"
#include "gameplay/player/projectiles/LaserProjectileEvolved.h"
#include "gameplay/player/projectiles/LaserSpots.h"
#include "gameplay/player/projectiles/ZigzagFlightCommonProjectile.h"

namespace content::guns {
namespace {

// Five points of a parabola that starts and ends at 0, so a flight begins and lands at its own
// level. For a height of 2.6 it is at 1.95 after a quarter of the way and at 2.6 halfway.
Curve Arc(float height) {
    return Curve::Smooth({{0, 0}, {0.25f, height * 0.75f}, {0.5f, height}, {0.75f, height * 0.75f}, {1, 0}});
}

/// Sized, like the blast, for a diameter of 1.
Template DefineLaunchPuff(std::string_view name, const Color& color) {
    // The smoke is silver for every gun; the flash takes the gun's colour.
    return DefineBurst(name, {emitters::Smoke(Silver, 0.3f, 3), emitters::Flash(color, 0.45f)});
}

// The exhaust has a child of its own, 0.6 behind the body's origin, so that it streams from the
// tail and turns with the rocket.
void AddRocketBody(SceneObject& root, std::string_view model, Template exhaust) {
    AttachModel(root, model);
    root.AddChild("Nozzle", {0, 0, -0.6f}).Add<TrailingEffect>(exhaust);
}

void DefineRockets() {
    const Template launch = DefineLaunchPuff("guns/RocketLaunch", Cyan);
    // The blast has to be drawn for a diameter of 1, because SetExplosionDiameterAsScaleParticle
    // makes the explosion's diameter its scale. A blast drawn at 2 would look twice as wide as the
    // damage it does.
    const Template blast = DefineBurst("guns/RocketBlast", Blast(Cyan, Blue), {.Shake = 0.16f});
    const Template exhaust = DefineStream("guns/RocketExhaust", {Exhaust(Cyan, 0.9f)});
    Template::Define("projectiles/Rocket", [=](SceneObject& root) {
        AddTouch(root, 0.4f);
        AddRocketBody(root, "projectiles/rocket", exhaust);
        root.Add<CommonProjectile>({.Base = {.YAxisTrajectoryMultiplier = Arc(1),
                                             .AudioData = Sound("impacts/explosion"),
                                             .LaunchAudioData = Sound("weapons/rocket")},
                                    .FlightStartedParticle = launch,
                                    .ExplosionParticle = blast,
                                    .SetExplosionDiameterAsScaleParticle = true});
    });

    const Template hornetLaunch = DefineLaunchPuff("guns/HornetLaunch", Violet);
    const Template hornetBlast = DefineBurst("guns/HornetBlast", Blast(Color::Hex(0xfff08a), Violet), {.Shake = 0.16f});
    const Template hornetExhaust = DefineStream("guns/HornetExhaust", {Exhaust(Violet, 0.7f)});
    Template::Define("projectiles/RocketEvolution", [=](SceneObject& root) {
        AddTouch(root, 0.4f);
        AddRocketBody(root, "projectiles/rocket_evolution", hornetExhaust);
        AddTrail(root, Violet, 0.5f, 0.35f);
        // The same settings as the plain rocket's go into Common, with an arc of 2.5 in place of
        // 1. The zigzag adds a sideways offset of 0.8 to that flight, over steps of 2.
        root.Add<ZigzagFlightCommonProjectile>({.Common = {.Base = {.YAxisTrajectoryMultiplier = Arc(2.5f),
                                                                    .AudioData = Sound("impacts/explosion"),
                                                                    .LaunchAudioData = Sound("weapons/rocket-evolved")},
                                                           .FlightStartedParticle = hornetLaunch,
                                                           .ExplosionParticle = hornetBlast,
                                                           .SetExplosionDiameterAsScaleParticle = true},
                                                .ZigzagIterationDistance = 2,
                                                .XOffset = 0.8f});
    });
}

// Stands on the object's origin and narrows to nothing at the top, so it has no visible end in the
// air. The points are local, so the beam goes along when the object moves.
void AddUprightBeam(SceneObject& object, const Color& color, float width, float height) {
    object.Add<LineRenderer>({.Points = {{0, 0, 0}, {0, height, 0}},
                              .IsLocal = true,
                              .StartWidth = width,
                              .EndWidth = 0,
                              .Tint = color,
                              .Style = {.Glow = 0.15f, .Core = 0.4f},
                              .Flicker = 0.2f});
}

/// The glowing, sparking ground under a laser spot, 1 across.
SceneObject& AddBurntArea(SceneObject& spot, const Color& color, Template sparks) {
    // A child of its own, so the projectile can scale the burnt ground without touching the beam.
    // At 1 across, its scale is the same as its diameter.
    SceneObject& area = spot.AddChild("Area");
    area.Add<GroundDecal>({.Size = {1, 1},
                           .Fill = color.WithAlpha(0.22f),
                           .Rim = color.WithAlpha(0.8f),
                           .RimWidth = 0.1f,
                           .PulseRate = 5});
    area.Add<TrailingEffect>(sparks);
    return area;
}

std::vector<Emitter> LaserSparks(const Color& color) {
    return {emitters::Sparks(color, 0.8f).With([](Emitter& sparks) { sparks.Size = 0.09f; }).PerSecond(25),
            emitters::Flash(color, 0.55f).PerSecond(20)};
}

void DefineLasers() {
    std::vector<Emitter> burning = LaserSparks(Violet);
    // The scorch marks depend on the distance covered, not on time, so a spot that stands still
    // doesn't pile them up. The drone's beam uses LaserSparks without them.
    burning.push_back(emitters::Stain("fx/scorch", Scorch, 0.3f, 1.5f).PerDistance(2.5f));
    const Template sparks = DefineStream("guns/LaserSparks", burning);
    Template::Define("projectiles/Laser", [sparks](SceneObject& root) {
        AddUprightBeam(root, Violet, 1.4f, 18);
        root.Add<LaserProjectile>(
            {.Base = {.LaunchAudioData = Sound("weapons/laser")}, .Area = AddBurntArea(root, Violet, sparks)});
    });

    const Template raySparks = DefineStream(
        "guns/CageSparks", {emitters::Sparks(Cyan, 1.8f).PerSecond(12), emitters::Flash(Cyan, 1.7f).PerSecond(20)});
    // Defined before the cage, whose builder captures the returned template and passes it on as
    // LaserTemplate. The rays are made from it by the projectile, not placed here.
    const Template ray = Template::Define("guns/CageRay", [raySparks](SceneObject& root) {
        AddUprightBeam(root, Cyan, 1, 9);
        root.Add<TrailingEffect>(raySparks);
    });
    Template::Define("projectiles/LaserEvolution", [ray](SceneObject& root) {
        // The ring is a separate child handed to the projectile, so it can be sized and switched
        // apart from the rays.
        SceneObject& ring = root.AddChild("Ring");
        ring.Add<GroundDecal>({.Fill = Cyan.WithAlpha(0.1f), .Rim = Cyan.WithAlpha(0.85f), .RimWidth = 0.3f});
        root.Add<LaserProjectileEvolved>(
            {.Base = {.AudioData = Sound("weapons/laser-evolved"), .IsSpeedInSeconds = true},
             .LaserTemplate = ray,
             .Ring = ring});
    });
}

// What sets one bottle apart from another. DefineBottle's builder keeps a copy, but the copy
// shares the characters behind the plain pointers. They have to outlive the registered template,
// as string literals do.
struct BottleLook {
    const char* Model;
    const char* Sound;
    Color Fire;
    /// The picture on the burning ground.
    const char* Pool;
    // In degrees per second. A look that leaves it out gets 0, so its pool lies still.
    float PoolSpin;
    /// Sized for a diameter of 1.
    std::vector<Emitter> Flames;
};

// Works for a projectile type that takes these settings and has the two PersistentDamage events.
// The name is the key to everything: "Molotov" gives "guns/MolotovFlames", "guns/MolotovWick",
// "guns/MolotovSplash" and "projectiles/Molotov".
template <class Projectile>
void DefineBottle(const std::string& name, const BottleLook& look) {
    const Template flames = DefineStream("guns/" + name + "Flames", look.Flames);
    // Emitted by distance, so the wick leaves flames while the bottle flies and none while it is
    // at rest.
    const Template wick = DefineStream("guns/" + name + "Wick", {emitters::Flames(look.Fire, 1, 0.05f).PerDistance(2)});
    const Template splash = DefineBurst(
        "guns/" + name + "Splash",
        {emitters::Shockwave(look.Fire, 5), emitters::Debris(Silver, 1.5f, 5), emitters::Flash(look.Fire, 3.5f)},
        {.Shake = 0.06f});
    // Capturing the look by value copies the whole struct, even though it came in as a reference.
    // A captured reference would dangle, as the callers pass temporaries.
    Template::Define("projectiles/" + name, [=](SceneObject& root) {
        SceneObject& bottle = AttachModel(root, look.Model).Object();
        bottle.AddChild("Wick", {0.2f, 1, 0}).Add<TrailingEffect>(wick);

        SceneObject& ground = root.AddChild("Fire");
        // One picture is laid down every 0.4 seconds and lives for 0.8, so two overlap at a time.
        // As one fades out the next is at its full strength, and the pool burns without blinking.
        // A random turn for each hides the repetition. It doesn't play by itself; the projectile
        // gets it as PersistentEffect.
        auto& pool = ground.Add<ParticleSystem>({.Emitters = {{.Picture = look.Pool,
                                                               .Facing = ParticleFacing::Ground,
                                                               .Burst = 1,
                                                               .IsLocal = true,
                                                               .Lifetime = 0.8f,
                                                               .Size = 1.05f,
                                                               .SizeOverLife = {0.7f, 1, 1},
                                                               .Rotation = {0, 360},
                                                               .Spin = look.PoolSpin,
                                                               .ColorOverLife = {look.Fire.WithAlpha(0.45f)},
                                                               .Opacity = {0, 1, 1, 0}}},
                                                 .Duration = 0.4f,
                                                 .IsLooping = true,
                                                 .PlaysOnEnable = false});
        SceneObject& fire = ground.AddChild("Flames");
        fire.Add<TrailingEffect>(flames);
        // Off until the damage starts, or the flames would already burn under the bottle in
        // flight.
        fire.SetActive(false);

        auto& projectile = root.Add<Projectile>({.Base = {.YAxisTrajectoryMultiplier = Arc(2.6f),
                                                          .AudioData = Sound(look.Sound),
                                                          .ExplosionEffect = splash,
                                                          .LaunchAudioData = Sound("weapons/throw")},
                                                 .PersistentEffect = pool,
                                                 .BurnAudioData = Sound("weapons/fire-loop")});
        // Bottle and fire are never seen together. The captured references stand for the scene
        // objects themselves, not for this builder's locals, so they stay valid for as long as
        // those objects exist. Hiding the bottle takes its wick along, since that is its child.
        const auto showBurning = [&bottle, &fire](bool isBurning) {
            bottle.SetActive(!isBurning);
            fire.SetActive(isBurning);
        };
        // Each subscriber holds its own copy of showBurning, which is needed because both run
        // after the builder has returned.
        projectile.PersistentDamageStart.Subscribe(&root, [showBurning] { showBurning(true); });
        projectile.PersistentDamageEnd.Subscribe(&root, [showBurning] { showBurning(false); });
    });
}

void DefineBottles() {
    // The colour list replaces the one that comes with the emitter: white at first, then mint, and
    // a dark blue at the end.
    const Emitter tongues = emitters::Flames(Mint, 0.4f, 0.4f).PerSecond(28).With([](Emitter& flame) {
        flame.ColorOverLife = {Colors::White, Color::Hex(0x9dffe6), Mint, Color::Hex(0x0a7fa8)};
    });
    DefineBottle<PersistentDamageProjectile>("Molotov", {.Model = "projectiles/bottle",
                                                         .Sound = "weapons/molotov",
                                                         .Fire = Mint,
                                                         .Pool = "fx/splat",
                                                         .Flames = {tongues}});

    // Local, unlike the wide flames beside it, so that the column keeps together when the fire
    // moves.
    const Emitter column = emitters::Flames(Blue, 0.42f, 0.1f).PerSecond(30).With([](Emitter& flame) {
        flame.ColorOverLife = {Silver, Cyan, Blue, Violet};
        flame.IsLocal = true;
    });
    // Flat swirls that rise and widen from 0.4 to their full size, which together look like a
    // funnel. With 7 a second living for 0.6 seconds about four are in the air at once, and each
    // makes 1.2 turns in its life.
    const Emitter funnel{.Picture = "fx/swirl",
                         .Facing = ParticleFacing::Ground,
                         .Rate = 7,
                         .Shape = EmitterShape::Cone,
                         .IsLocal = true,
                         .Lifetime = 0.6f,
                         .Speed = 1,
                         .Size = 0.8f,
                         .SizeOverLife = {0.4f, 0.7f, 1},
                         .Rotation = {0, 360},
                         .Spin = 720,
                         .ColorOverLife = {Cyan, Silver}};
    // The pool spins here: 400 degrees a second makes 320 in the 0.8 seconds that one picture
    // lives.
    DefineBottle<EvolvedMolotov>("MolotovEvolution",
                                 {.Model = "projectiles/bottle_evolution",
                                  .Sound = "weapons/molotov-evolved",
                                  .Fire = Blue,
                                  .Pool = "fx/swirl",
                                  .PoolSpin = 400,
                                  .Flames = {emitters::Flames(Blue, 0.2f, 0.42f).PerSecond(26), funnel, column}});

    // The particle system is given no emitters, so the zone's look comes from the decal: a mint
    // rim, and a paler fill that takes half a second.
    Template::Define("guns/BottleZone", [](SceneObject& root) {
        root.Add<ParticleSystem>({.IsLooping = true});
        root.Add<GroundDecal>(
            {.Rim = Mint.WithAlpha(0.7f), .RimWidth = 0.1f, .Progress = Mint.WithAlpha(0.15f), .FillTime = 0.5f});
    });
}

// Three kinds of shot: a plasma ball, a small rocket and a beam. The first two are common
// projectiles and differ in their settings and looks.
void DefineDroneShots() {
    const Template plasmaFlash = DefineBurst("guns/PlasmaFlash", {emitters::Flash(Cyan, 0.4f)});
    // Its parts are about 1 across, as the explosion's diameter becomes the burst's scale here
    // too.
    const Template plasmaBurst = DefineBurst("guns/PlasmaBurst", {emitters::Shockwave(Blue, 1.05f, 0.45f),
                                                                  {.Picture = "fx/bubble",
                                                                   .Burst = 1,
                                                                   .Lifetime = 0.45f,
                                                                   .Size = 0.8f,
                                                                   .SizeOverLife = {0.3f, 0.9f, 1},
                                                                   .ColorOverLife = {Cyan, Blue, Blue}},
                                                                  emitters::Halo(Blue, 0.9f),
                                                                  emitters::Flash(Cyan, 0.8f)});
    Template::Define("projectiles/DronePlasma", [=](SceneObject& root) {
        AddTrail(root, Blue, 0.5f, 0.15f);
        AddStreak(root, Cyan, 1.2f, 1.5f);
        // No trajectory curve is set, unlike for the rockets, and no sound for the hit; the launch
        // has the only one.
        root.Add<CommonProjectile>({.Base = {.LaunchAudioData = Sound("weapons/drone")},
                                    .FlightStartedParticle = plasmaFlash,
                                    .ExplosionParticle = plasmaBurst,
                                    .SetExplosionDiameterAsScaleParticle = true});
    });

    const Template rocketFlash = DefineBurst("guns/DroneRocketFlash", {emitters::Flash(Gold, 0.3f)});
    // Shakes by 0.04, a quarter of what the larger rockets do.
    const Template blast = DefineBurst("guns/DroneRocketBlast", Blast(Color::Hex(0xfff6b8), Gold), {.Shake = 0.04f});
    const Template exhaust = DefineStream("guns/DroneRocketExhaust", {Exhaust(Gold, 0.55f)});
    Template::Define("projectiles/DroneRocket", [=](SceneObject& root) {
        AddRocketBody(root, "projectiles/drone_rocket", exhaust);
        // With IsSpeedInSeconds the speed is read as a time, so near and far targets are reached
        // equally late.
        root.Add<CommonProjectile>({.Base = {.YAxisTrajectoryMultiplier = Arc(2),
                                             .AudioData = Sound("impacts/explosion-small"),
                                             .IsSpeedInSeconds = true,
                                             .LaunchAudioData = Sound("weapons/drone")},
                                    .FlightStartedParticle = rocketFlash,
                                    .ExplosionParticle = blast,
                                    .SetExplosionDiameterAsScaleParticle = true});
    });

    const Color indigo = Color::Hex(0x4b3dff);
    const Template sparks = DefineStream("guns/DroneBeamSparks", LaserSparks(indigo));
    Template::Define("projectiles/DroneBeam", [=](SceneObject& root) {
        // Given no points, as its ends aren't known here; the projectile gets the line as
        // MuzzleBeam. It widens from 0.35 at its start to 0.9 at its end, the opposite of the
        // upright beams, which taper off.
        auto& beam = root.Add<LineRenderer>({.StartWidth = 0.35f,
                                             .EndWidth = 0.9f,
                                             .Tint = indigo,
                                             .Style = {.Glow = 0.15f, .Core = 0.4f},
                                             .Flicker = 0.2f});
        // The burnt area is a child of the root, while the beam is a component on the root itself.
        // Scaling the area therefore leaves the beam's width alone.
        root.Add<EvolvedLaserProjectile>({.Base = {.LaunchAudioData = Sound("weapons/drone-evolved")},
                                          .Area = AddBurntArea(root, indigo, sparks),
                                          .MuzzleBeam = beam});
    });
}

}  // namespace

// The four groups use none of each other's templates, so their order is free. Within a group the
// effects have to come before the projectile that captures them.
void DefineCardGunProjectiles() {
    DefineRockets();
    DefineLasers();
    DefineBottles();
    DefineDroneShots();
}

}  // namespace content::guns
