/*
 * Builds the particle effects and tyre marks of a car from shared emitter recipes. Crash, scrape
 * and wreck are registered as templates under the names in CarEffects, to be made on demand, while
 * the Add functions put a component on a new child of the car and return it for the caller to
 * drive. Effects that follow the car's motion go through AddLoop, and most one-off effects through
 * AddBurst, which ties their particles to the car. The palette at the top keeps one meaning per
 * colour across them, such as green for healing and blue for energy.
 */
#include "content/player/CarEffects.h"

#include "content/effects/PooledEffects.h"
#include "engine/render/particles/Emitters.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

using namespace emitters;

constexpr Color Fire = Color::Hex(0xff7a1a);
constexpr Color Spark = Color::Hex(0xffc53d);
constexpr Color Soot = Color::Hex(0x3a3438);
constexpr Color Scrap = Color::Hex(0x6b7280);
/// Pale enough to pass for sand, snow and grit.
constexpr Color RoadDust = Color::Hex(0xfff3dc);
constexpr Color Healing = Color::Hex(0x4df07a);
constexpr Color Energy = Color::Hex(0x3fd0ff);
constexpr Color Gold = Color::Hex(0xffe14a);

// Loops but does not start by itself, so the caller must hold on to the returned system and play
// it. The position is local to the car, which lets one recipe serve several wheels.
ParticleSystem& AddLoop(SceneObject& car, std::string name, const Vec3& position, Emitter emitter) {
    return car.AddChild(std::move(name), position)
        .Add<ParticleSystem>({.Emitters = {std::move(emitter)}, .IsLooping = true, .PlaysOnEnable = false});
}

/// A burst that travels with the car.
ParticleSystem& AddBurst(SceneObject& car, std::string name, float height, std::vector<Emitter> parts) {
    // The list is taken by value, so this can mark every part as local without touching the
    // caller's emitters. Without it, particles of a car at speed would be left behind.
    for (Emitter& part : parts) part.IsLocal = true;
    // The child moves with the car, but the burst ignores its rotation, so rings and fountains do
    // not swing round when the car turns.
    return car.AddChild(std::move(name), Axis::Up * height)
        .Add<ParticleSystem>({.Emitters = std::move(parts), .PlaysOnEnable = false, .IgnoresRotation = true});
}

/// Streaks that shoot up from a ring around the car.
Emitter Fountain(const Color& color, int count, float lifetime) {
    // The shortest streak lasts 60% of `lifetime`: 0.55 gives lives from 0.33 to 0.55. The upper
    // bound is exact, which matters to callers that wait for the burst to end. The cone of 6
    // degrees keeps the streaks nearly upright.
    return {.Picture = "fx/spark",
            .Facing = ParticleFacing::Velocity,
            .Glow = 0.2f,
            .Burst = count,
            .Shape = EmitterShape::Cone,
            .Radius = 2.4f,
            .Angle = 6,
            .Lifetime = {lifetime * 0.6f, lifetime},
            .Speed = {9, 20},
            .Drag = 2,
            .Size = 0.45f,
            .Stretch = 0.16f,
            .ColorOverLife = {Colors::White, color, color}};
}

}  // namespace

void DefineCarEffects() {
    constexpr float BonnetHeight = 1.4f;
    // The parts are raised because the effect's origin would otherwise put them at ground level
    // when it is placed at the car's foot.
    DefineBurst(CarEffects::Crash, {Debris(Scrap, 4, 6).Raised(BonnetHeight), Sparks(Spark, 7, 18).Raised(BonnetHeight),
                                    Flash(Spark, 4).Raised(BonnetHeight)});
    DefineBurst(CarEffects::Scrape, {Smoke(RoadDust, 2, 3), Sparks(Spark, 4), Flash(Spark, 1.8f)});
    Template::Define(CarEffects::Wreck, [](SceneObject& root) {
        // PerSecond makes the smoke a steady stream: at 10 a second and lives of 1.4 to 2.2, about
        // 14 to 22 puffs are in the air at once.
        Emitter smoke = Smoke(Soot, 4.5f).PerSecond(10);
        smoke.Offset = Axis::Up * 1.5f;
        smoke.Lifetime = {1.4f, 2.2f};
        smoke.Gravity = -14;
        std::vector parts{smoke, Flames(Fire, 1.9f, 1.1f).PerSecond(22), Debris(Scrap, 8, 12)};
        // The temporary list lives until the loop ends, so its emitters can be moved out rather
        // than copied.
        for (Emitter& part : Explosion(Fire, 10)) parts.push_back(std::move(part));
        // Nothing holds on to a wreck, so it runs for 12 seconds and then destroys itself.
        root.Add<ParticleSystem>({.Emitters = std::move(parts),
                                  .Duration = 12,
                                  .WhenStopped = ParticleSystem::Ending::Destroy,
                                  .IgnoresRotation = true});
    });
}

ParticleSystem& AddWheelDust(SceneObject& car, const Vec3& position) {
    // The rate is per distance and not per second, so a standing car raises no dust, and a faster
    // one leaves the same density along its path: 10 units of road give about 11 puffs.
    return AddLoop(car, "WheelDust", position,
                   {.Picture = "fx/smoke",
                    .RatePerDistance = 1.1f,
                    .Shape = EmitterShape::Dome,
                    .Radius = 0.15f,
                    .Offset = {0, 0.2f, -0.4f},
                    .Lifetime = {0.35f, 0.6f},
                    .Speed = {0.4f, 1.3f},
                    .Size = {0.7f, 1.15f},
                    .SizeOverLife = {0.5f, 1, 0.9f, 0.3f},
                    .Rotation = {0, 360},
                    .ColorOverLife = {RoadDust},
                    .Opacity = {0.55f, 0.4f, 0}});
}

ParticleSystem& AddDriftSmoke(SceneObject& car, const Vec3& position) {
    // Denser, larger and longer-lived than the wheel dust, so a drift stands out from plain
    // driving: 10 units give about 18 puffs against 11.
    return AddLoop(car, "DriftSmoke", position,
                   {.Picture = "fx/smoke",
                    .RatePerDistance = 1.8f,
                    .Shape = EmitterShape::Dome,
                    .Radius = 0.3f,
                    .Offset = {0, 0.3f, -0.2f},
                    .Lifetime = {0.5f, 0.9f},
                    .Speed = {1, 3},
                    .Gravity = -1.5f,
                    .Drag = 2,
                    .Size = {1.3f, 2.1f},
                    .SizeOverLife = {0.35f, 1, 0.9f, 0.2f},
                    .Rotation = {0, 360},
                    .Spin = {-80, 80},
                    .Opacity = {0.6f, 0.45f, 0.25f, 0}});
}

TrailRenderer& AddTyreMark(SceneObject& car, const Vec3& position) {
    // Starts with emission off, so the owner must switch it on for a skid. A mark keeps its full
    // width and fades out over 3 seconds.
    return car.AddChild("TyreMark", position)
        .Add<TrailRenderer>({.Time = 3,
                             .Width = 0.42f,
                             .WidthOverLife = {1},
                             .ColorOverLife = {Color::Hex(0x2a1d18, 0.3f)},
                             .Opacity = {1, 0.9f, 0},
                             .Style = {.Picture = "fx/tread", .IsFlat = true, .IsTiled = true},
                             .IsEmitting = false});
}

ParticleSystem& AddSpeedLines(SceneObject& car) {
    // A line covers between 16 * 0.28 = 4.5 and 22 * 0.28 = 6.2 units backwards, and about 26 *
    // 0.28 = 7 are visible at once. They are local, so the car's own speed does not stretch or
    // shift that pattern.
    const Emitter lines{.Picture = "fx/spark",
                        .Facing = ParticleFacing::Velocity,
                        .Rate = 26,
                        .Shape = EmitterShape::Box,
                        .Direction = -Axis::Forward,
                        .BoxSize = {3.6f, 1, 2},
                        .IsLocal = true,
                        .Lifetime = 0.28f,
                        .Speed = {16, 22},
                        .Size = 0.2f,
                        .Aspect = 0,
                        .Stretch = 0.16f,
                        .Opacity = {0, 0.8f, 0}};
    return car.AddChild("SpeedLines", {0, 1, 1}).Add<ParticleSystem>({.Emitters = {lines}, .IsLooping = true});
}

ParticleSystem& AddLandingEffect(SceneObject& car) {
    // Does not go through AddBurst, so the parts keep their own IsLocal setting and the system
    // follows the child's rotation.
    return car.AddChild("Landing").Add<ParticleSystem>(
        {.Emitters = {Shockwave(RoadDust, 7), Dust(RoadDust, 7, 12)}, .PlaysOnEnable = false});
}

ParticleSystem& AddHitEffect(SceneObject& car) {
    return AddBurst(car, "Hit", 1.3f, {Sparks(Fire, 4, 7)});
}

ParticleSystem& AddHealingEffect(SceneObject& car) {
    // The offset adds to the height given to AddBurst, so the crosses start 1 + 0.1 = 1.1 above
    // the car's origin, while the ring and halo stay near the ground.
    const Emitter crosses{.Picture = "fx/plus",
                          .Burst = 9,
                          .Shape = EmitterShape::Cone,
                          .Radius = 2.8f,
                          .Angle = 30,
                          .Offset = Axis::Up,
                          .Lifetime = {0.7f, 1},
                          .Speed = {5, 9},
                          .Drag = 1,
                          .Size = {0.8f, 1.3f},
                          .SizeOverLife = {0.3f, 1, 1, 0.7f},
                          .ColorOverLife = {Colors::White, Healing, Healing}};
    return AddBurst(car, "Healing", 0.1f, {Shockwave(Healing, 8, 0.5f), Halo(Healing, 8, 0.5f), crosses});
}

ParticleSystem& AddCollectableEffect(SceneObject& car) {
    return AddBurst(car, "Collectable", 0.1f, {Shockwave(Energy, 5.5f, 0.22f), Twinkles(Energy, 2, 1)});
}

ParticleSystem& AddLevelRaisedEffect(SceneObject& car) {
    // The cards wait for its last particle, so it is short.
    Emitter stars = Twinkles(Gold, 6, 10);
    // The fountain below is capped at the same 0.55, so raising either value alone makes the whole
    // effect last longer.
    stars.Lifetime = {0.35f, 0.55f};
    return AddBurst(car, "LevelRaised", 0.1f,
                    {Shockwave(Energy, 13, 0.45f), Shockwave(Colors::White, 9, 0.35f).Delayed(0.1f),
                     Halo(Energy, 10, 0.45f), Fountain(Energy, 22, 0.55f), stars});
}

ParticleSystem& AddReviveEffect(SceneObject& car) {
    // The size wavers between 0.95 and 1 times 6.4, about 6.1 to 6.4, so the bubble seems to
    // breathe. Late in its life the opacity dips to 0.4, returns to 0.9 and then goes to 0, a
    // flicker before it vanishes.
    const Emitter bubble{.Picture = "fx/bubble",
                         .Glow = 0.2f,
                         .Burst = 1,
                         .Offset = Axis::Up,
                         // As long as the car cannot be hurt.
                         .Lifetime = 2.9f,
                         .Size = 6.4f,
                         .SizeOverLife = {0.9f, 1, 0.95f, 1, 0.95f, 1, 0.95f, 1.05f},
                         .ColorOverLife = {Gold},
                         .Opacity = {1, 0.9f, 0.9f, 0.9f, 0.9f, 0.4f, 0.9f, 0}};
    return AddBurst(car, "Revive", 0.1f,
                    {Shockwave(Gold, 18, 0.6f), Halo(Colors::White, 12, 0.5f), Fountain(Gold, 28, 0.8f), bubble});
}

}  // namespace content
