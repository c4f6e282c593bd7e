/*
 * Defines the plain and the evolved bomb with their explosion effects, and gives the player's car
 * an ability for each. Both bombs come from one builder and differ in model, colour and effects;
 * the evolved one also gets a vortex. A bomb bounces and pops into view when enabled, then swells
 * once its behaviour raises Triggered.
 */
#include "content/area/AreaWeapons.h"
#include "content/effects/PooledEffects.h"
#include "content/guns/GunLooks.h"
#include "content/player/PlayerCar.h"
#include "engine/feedback/Feedbacks.h"
#include "engine/models/ModelInstance.h"
#include "engine/render/effects/GroundDecal.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/player/area/BombsAbility.h"

namespace content::area {
namespace {

using namespace guns;

const Vec3 FuseTip{0.45f, 2.05f, 0};

void DefineBomb(std::string_view name, const char* model, const Color& color, const BombBehaviour::Settings& effects) {
    // The builder may run after this call returns, so it captures by copy. The model is a bare
    // pointer, so pass a string literal, as both callers do.
    Template::Define(name, [=](SceneObject& root) {
        root.Add<EffectSound>(Sound("weapons/bomb-drop"));
        root.Add<GroundDecal>(
            {.Size = {2.8f, 2.8f}, .Fill = color.WithAlpha(0.2f), .Rim = color, .RimWidth = 0.12f, .PulseRate = 2});
        SceneObject& body = AttachModel(root, model).WithBlobShadow().Object();
        // The fuse is a child of the body, so its sparks follow the body's bounce and scaling.
        body.AddChild("Fuse", FuseTip)
            .Add<ParticleSystem>({.Emitters = {emitters::Flash(Gold, 1).PerSecond(14)}, .IsLooping = true});

        // Scales the offset of 2.5 over 0.35 seconds: the bomb starts 2.5 up, lands at 0.175
        // seconds, rebounds to 0.15 times 2.5, or 0.375, and comes to rest at 0.
        const Curve bounce = Curve::Smooth({{0, 1}, {0.5f, 0}, {0.75f, 0.15f}, {1, 0}});
        const Curve pop = Curve::Smooth({{0, 0.2f}, {0.6f, 1.15f}, {1, 1}});
        root.Add<FeedbackPlayer>(
            {.Steps = {feedbacks::Move(body, Axis::Up * 2.5f, bounce, 0.35f), feedbacks::Scale(body, pop, 0.3f)},
             .PlaysOnEnable = true});

        // Ends at 1.5 instead of returning to 1, so the bomb is still swollen after its 0.5
        // seconds.
        const Curve throb =
            Curve::Smooth({{0, 1}, {0.25f, 1.3f}, {0.45f, 1.05f}, {0.7f, 1.4f}, {0.8f, 1.2f}, {1, 1.5f}});
        // Has no PlaysOnEnable, so it waits for Triggered.
        auto& swelling = root.Add<FeedbackPlayer>({.Steps = {feedbacks::Scale(body, throb, 0.5f)}});
        root.Add<BombBehaviour>(effects).Triggered.Subscribe(&swelling, &FeedbackPlayer::Play);
    });
}

/// Sized for a radius of 1.
void BuildVortex(SceneObject& root) {
    const Emitter swirl{.Picture = "fx/swirl",
                        .Facing = ParticleFacing::Ground,
                        .Burst = 1,
                        .Lifetime = 0.85f,
                        .Size = 2.4f,
                        .SizeOverLife = {0.9f, 1, 0.85f, 0.6f, 0.25f},
                        .Spin = 620,
                        .ColorOverLife = {Violet, Violet, Ink},
                        .Opacity = {0.2f, 0.9f, 0.9f, 0.9f, 0.9f}};
    // Shrinking over its life turns the shockwave into a ring that closes in.
    const Emitter rim =
        emitters::Shockwave(Violet, 2.3f, 0.8f).With([](Emitter& ring) { ring.SizeOverLife = {1, 0.9f, 0.65f, 0.1f}; });
    // The negative speed sends the streaks inwards: 3.2 times 0.3 is 0.96, so one starting at
    // radius 1.1 ends about 0.14 from the centre.
    const Emitter streaks{.Picture = "fx/spark",
                          .Facing = ParticleFacing::Velocity,
                          .Rate = 35,
                          .Shape = EmitterShape::Circle,
                          .Radius = 1.1f,
                          .Offset = {0, 0.15f, 0},
                          .Lifetime = 0.3f,
                          .Speed = -3.2f,
                          .Size = 0.08f,
                          .Stretch = 0.08f,
                          .ColorOverLife = {Cyan, Colors::White}};
    root.Add<ParticleSystem>({.Emitters = {rim, swirl, streaks}, .Duration = 0.55f});
    root.Add<EffectSound>(Sound("weapons/bomb-pull"));
}

std::vector<Emitter> WithShrapnel(std::vector<Emitter> blast) {
    blast.push_back(emitters::Debris(Ink, 0.12f, 6).With([](Emitter& shrapnel) { shrapnel.Gravity = 3.5f; }));
    return blast;
}

}  // namespace

void DefineBombs() {
    DefineBomb("area/Bomb", "area/bomb", Cyan,
               {.ExplosionParticle =
                    DefineBurst("area/BombBlast", WithShrapnel(Blast(Color::Hex(0x6fa0ff), Ink)), {.Shake = 0.2f})});
    // The evolved bomb sets VacuumParticle; the plain one leaves it at its default.
    DefineBomb(
        "area/BombEvolution", "area/bomb_evolution", Violet,
        {.ExplosionParticle = DefineBurst("area/VortexBlast", WithShrapnel(Blast(Violet, Cyan)), {.Shake = 0.35f}),
         .VacuumParticle = Template::Define("area/Vortex", BuildVortex)});
}

// Both abilities are added up front, each on an object named after its property group, which is
// also the parent given for its projectiles.
void AddBombs(const PlayerCar& car) {
    for (const auto& [id, sound] : {std::pair(PropertyGroupId::Bombs, "impacts/explosion"),
                                    std::pair(PropertyGroupId::BombsEvolution, "impacts/explosion-big")}) {
        // High enough to find the top of a ramp beside the car.
        SceneObject& object = car.AddAbilityObject(EnumName(id), Axis::Up * 2.f);
        object.Add<BombsAbility>({.Id = id, .ShootAudioData = Sound(sound), .ProjectileParent = object});
    }
}

}  // namespace content::area
