/*
 * Supplies the bosses' effects: pooled templates for projectiles, beam, crater and warnings, and
 * small helpers that return emitters or attach particle systems to a boss. DefineEffects registers
 * the fixed templates, while WarningOf defines its own on demand, one for each fill time. Sizes
 * are diameters in Slam and DustRing, but AddWarning takes a radius, so callers that combine them
 * have to double it.
 */
#include "content/bosses/BossEffects.h"

#include "content/effects/PooledEffects.h"
#include "content/enemies/EnemyParts.h"
#include "content/guns/GunLooks.h"
#include "engine/models/Model.h"
#include "engine/models/ModelInstance.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/Emitters.h"
#include "foundation/view/BlendShapeController.h"
#include "gameplay/Layers.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/effects/TrailingEffect.h"
#include "gameplay/enemies/boss/lasers/LaserView.h"
#include "gameplay/projectiles/CommonProjectile.h"
#include "gameplay/projectiles/HomingProjectile.h"

namespace content::bosses {

using namespace enemies;

namespace {

const Color Rubble = Color::Hex(0x5f5348);

/// It lies hidden under the ground, and rises with its blend shape.
void BuildCrater(SceneObject& root) {
    constexpr float Depth = 1.2f;
    // This is a copy of the model's mesh, so sinking the vertices leaves the loaded model as it
    // was.
    Mesh mesh = GetModelMesh("arena/crater")->Data();
    for (Vertex& vertex : mesh.Vertices) {
        // Each vertex is sunk by 1.2 and gets a blend offset of the same 1.2 upwards, so the two
        // must stay equal. At weight 0 the crater is buried, at half weight it is 0.6 too low, and
        // at full weight it has its modelled shape.
        vertex.Position.y -= Depth;
        vertex.BlendOffset = Depth * Axis::Up;
    }
    root.Add<MeshRenderer>({.Mesh = Share(std::move(mesh))});
    root.Add<BlendShapeController>();
}

void BuildBeam(SceneObject& root) {
    auto& line = root.Add<LineRenderer>(
        {.IsLocal = true, .StartWidth = 1.1f, .Tint = Red, .Style = {.Glow = 0.1f, .Core = 0.3f}, .Flicker = 0.2f});
    root.Add<LaserView>({.LineRenderer = line, .DestructibleObjectMask = Layers::DestructibleObject});
}

/// It flies for as many seconds as its group's Speed says, over an arc of that height, and bursts only where it lands.
void DefineShell(const std::string& name, const char* model, float scale, float height, const char* launchSound,
                 Template blast, Template smoke) {
    Template::Define("bosses/" + name, [=](SceneObject& root) {
        AttachModel(root, model).Object().SetLocalScale(scale);
        guns::AddTrail(root, Orange, 0.6f * scale, 0.2f);
        root.Add<TrailingEffect>(smoke);
        // The keys follow the parabola 4t(1 - t), which is 0.64 at 0.2 and 0.8. A rocket with
        // height 13 passes 8.32, peaks at 13 halfway and comes down through 8.32. The ends must be
        // 0, or the shell would start or land off the ground path.
        const Curve arc =
            Curve::Smooth({{0, 0}, {0.2f, 0.64f * height}, {0.5f, height}, {0.8f, 0.64f * height}, {1, 0}});
        root.Add<CommonProjectile>({.Base = {.YAxisTrajectoryMultiplier = arc,
                                             .IsSpeedInSeconds = true,
                                             .LaunchAudioData = Sound(launchSound)},
                                    .ExplosionParticle = blast,
                                    .SetExplosionDiameterAsScaleParticle = true});
    });
}

Template DefineBlast(const std::string& name, const std::vector<Emitter>& blast, const char* sound, float shake) {
    return DefineBurst("bosses/effects/" + name, blast, {.Sound = sound, .Shake = shake, .ShakeDuration = 0.3f});
}

/// 1 across: many small fires in place of one, which would hide the car.
std::vector<Emitter> WideBlast() {
    // The fires are spread over a disc 0.8 across, which leaves room within the blast for the
    // width of those at its rim.
    const auto scatter = [](Emitter& emitter) {
        emitter.Shape = EmitterShape::Disc;
        emitter.Radius = 0.4f;
    };
    return {emitters::Stain("fx/scorch", Soot, 0.8f, 2.5f), emitters::Shockwave(Red, 1.15f),
            emitters::Fireball(Orange, 0.3f, 26).With(scatter), emitters::Sparks(Orange, 0.25f, 24).With(scatter),
            emitters::Flash(Orange, 0.7f)};
}

// Smoke and blast come first because the shells' builders copy those templates. Blasts for shells
// are made 1 across, since the shell scales them by the explosion's diameter. The homing missile
// has no such setting, so its blast is made at its full size of 3.6.
void DefineProjectiles() {
    const Template smoke = DefineStream("bosses/effects/Exhaust", {guns::Exhaust(Orange, 0.9f)});
    const Template blast = DefineBlast("Blast", emitters::Explosion(Orange, 1), "impacts/explosion", 0.18f);
    DefineShell("Shell", "arena/missile", 1, 2.5f, "bosses/cannon", blast, smoke);
    DefineShell("Rocket", "arena/missile", 1, 13, "bosses/barrage", blast, smoke);
    DefineShell("Mortar", "arena/mine", 1.5f, 15, "bosses/cannon",
                DefineBlast("BigBlast", WideBlast(), "impacts/explosion-big", 0.55f), smoke);
    DefineShell("Mine", "arena/mine", 1, 5, "bosses/cannon", blast, smoke);

    const Template burst =
        DefineBlast("MissileBlast", emitters::Explosion(Orange, 3.6f), "impacts/explosion-small", 0.15f);
    Template::Define("bosses/HomingMissile", [=](SceneObject& root) {
        AddTouch(root, 0.5f);
        AttachModel(root, "arena/missile").WithBlobShadow();
        guns::AddTrail(root, Red, 0.7f, 0.3f);
        root.Add<TrailingEffect>(smoke);
        root.Add<EffectSound>(Sound("bosses/homing-shot"));
        root.Add<HomingProjectile>({.ExplosionParticleTemplate = burst});
    });
}

}  // namespace

GroundDecal::Settings Warning(float seconds) {
    return {.Fill = Red.WithAlpha(0.22f),
            .Rim = Red,
            .RimWidth = 0.2f,
            .Progress = Red.WithAlpha(0.38f),
            .FillTime = seconds};
}

Template WarningOf(float seconds) {
    // The time is part of the name, rounded to two decimals, and so serves as the key. Times of
    // 1.198 and 1.204 both give "Warning1.20" and share the template of whichever came first. The
    // check keeps a second boss with the same timing from defining it again.
    const Template warning = fmt::format("bosses/effects/Warning{:.2f}", seconds);
    if (warning.IsDefined()) return warning;
    return Template::Define(warning.Name(), [seconds](SceneObject& root) { root.Add<GroundDecal>(Warning(seconds)); });
}

SceneObject& AddWarning(SceneObject& parent, const Vec3& position, float radius, float seconds) {
    SceneObject& zone = parent.AddChild("Warning", position);
    zone.SetActive(false);
    // Warning describes a zone of radius 1, so the scale is the radius itself.
    zone.SetLocalScale(radius);
    zone.Add<GroundDecal>(Warning(seconds));
    return zone;
}

ParticleSystem& AddBurst(SceneObject& parent, const Vec3& position, std::vector<Emitter> emitters) {
    // Nothing plays until the caller restarts the system, usually by subscribing Restart to an
    // attack's event. Ignoring rotation keeps the emitters upright and level while the boss turns.
    return parent.AddChild("Burst", position)
        .Add<ParticleSystem>({.Emitters = std::move(emitters), .PlaysOnEnable = false, .IgnoresRotation = true});
}

ParticleSystem& AddStream(SceneObject& parent, std::vector<Emitter> emitters) {
    return parent.AddChild("Stream").Add<ParticleSystem>(
        {.Emitters = std::move(emitters), .IsLooping = true, .PlaysOnEnable = false, .IgnoresRotation = true});
}

Emitter Dust(float size, int count) {
    return emitters::Dust(Color::Hex(0xe6dccb), size, count).Raised(0.4f);
}

Emitter DustRing(float size) {
    return Dust(3, 16).With([size](Emitter& dust) {
        dust.Shape = EmitterShape::Circle;
        dust.Radius = 0.25f * size;
        dust.Drag = 4;
        // Under drag a cloud coasts about speed / drag, here a quarter of the size, on top of the
        // quarter it starts at. For size 9 it starts 2.25 from the middle at speed 9 and stops
        // near 4.5, half of 9. Drag has to be set before this line reads it.
        dust.Speed = 0.25f * size * dust.Drag;
    });
}

// Most parts grow with the size: for 10 the shockwave is 11.5, the scorch 7 and the flash 6. The
// sparks stay the same for every blow.
std::vector<Emitter> Slam(float size) {
    return {emitters::Stain("fx/scorch", Soot, 0.7f * size, 2.5f),
            emitters::Shockwave(Orange, 1.15f * size),
            DustRing(size),
            emitters::Debris(Rubble, 0.5f * size, 10),
            emitters::Sparks(Red, 5, 12),
            emitters::Flash(Orange, 0.6f * size).Raised(0.6f)};
}

void DefineEffects() {
    Template::Define(Crater, BuildCrater);
    Template::Define(Beam, BuildBeam);
    DefineProjectiles();
}

}  // namespace content::bosses
