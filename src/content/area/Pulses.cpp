/*
 * Builds the weapons that strike around the car in pulses: two electric coils and two force
 * fields. DefinePulses makes the templates that appear on a struck target, and AddPulses puts the
 * abilities on the car. Both kinds share one pattern: a hidden view is made first, the ability
 * receives it along with the car's detector, and PlayOnPulse then ties a burst in that view to the
 * ability's Pulsed event.
 */
#include "content/area/AreaWeapons.h"
#include "content/effects/PooledEffects.h"
#include "content/guns/GunLooks.h"
#include "content/player/PlayerCar.h"
#include "engine/models/ModelInstance.h"
#include "engine/render/effects/GroundDecal.h"
#include "foundation/view/Rotator.h"
#include "gameplay/effects/LightningArc.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/player/area/ForceField.h"

namespace content::area {
namespace {

using namespace guns;

// One row describes a whole coil. Strike is both the name that DefineStrike defines and the
// projectile template that AddCoil hands to the ability, so the two cannot drift apart.
struct CoilLook {
    PropertyGroupId Id;
    const char* Model;
    const char* Sound;
    const char* Strike;
    Color Bolt;
    Color Outline;
    float BoltWidth;
};

const CoilLook Coils[] = {
    {PropertyGroupId::ElectricCoil, "area/coil", "weapons/coil", "area/CoilStrike", Cyan, Blue, 0.36f},
    {PropertyGroupId::ElectricCoilEvolution, "area/coil_evolution", "weapons/coil-evolved", "area/StormStrike", Gold,
     Ink, 0.62f},
};

/// The middle of the coil's ball, which is its model's origin.
const Vec3 CoilTop{0, 2.45f, -1.25f};

constexpr const char* FieldHit = "area/FieldHit";
constexpr const char* FortressHit = "area/FortressHit";

// Strikes and hits are placed at a target's feet, so their sparks and flashes are raised by this
// much, while the shockwave stays on the ground.
constexpr float ChestHeight = 1.2f;

void DefineStrike(const CoilLook& look) {
    // `look` is captured by reference, so it must outlive the template's builder. The entries of
    // Coils do; a temporary would not.
    Template::Define(look.Strike, [&look](SceneObject& root) {
        root.Add<ParticleSystem>({.Emitters = {emitters::Shockwave(look.Outline, 2.4f),
                                               emitters::Sparks(look.Bolt, 1.5f, 4).Raised(ChestHeight),
                                               emitters::Flash(look.Bolt, 2.2f).Raised(ChestHeight)}});
        // The line gets its colours and jitter here but no width: BoltWidth goes to LightningArc,
        // which is given the line to work on.
        auto& line = root.Add<LineRenderer>(
            {.Tint = look.Bolt, .Style = {.Core = 0.25f, .Outline = look.Outline}, .Jitter = 0.4f});
        root.Add<LightningArc>({.Line = line, .Width = look.BoltWidth});
    });
}

/// Something that is hidden until the car has the weapon.
SceneObject& AddView(SceneObject& ability) {
    // The view is a child, so that hiding it leaves the ability's own object active. Whatever
    // should vanish with the weapon belongs under the view: the model, the crackle, the looping
    // sound and the pulse.
    SceneObject& view = ability.AddChild("View");
    view.SetActive(false);
    return view;
}

// The ability must already exist, since its event is subscribed to here. The emitters come by
// value because they are altered and then moved into the particle system.
void PlayOnPulse(DefaultAoeAbility& ability, SceneObject& view, std::vector<Emitter> emitters) {
    // Local particles stay in the view's space, so a burst travels with the car instead of being
    // left behind.
    for (Emitter& emitter : emitters) emitter.IsLocal = true;
    // With PlaysOnEnable off, showing the view does not set off a burst before the first pulse.
    auto& burst = view.AddChild("Pulse").Add<ParticleSystem>({.Emitters = std::move(emitters), .PlaysOnEnable = false});
    ability.Pulsed.Subscribe(&burst, &ParticleSystem::Restart);
}

void AddCoil(const PlayerCar& car, const CoilLook& look) {
    SceneObject& object = car.AddAbilityObject(EnumName(look.Id), CoilTop);
    SceneObject& view = AddView(object);
    AttachModel(view, look.Model);
    const Emitter crackle{.Picture = "fx/lightning",
                          .Facing = ParticleFacing::Velocity,
                          .Rate = 12,
                          .Shape = EmitterShape::Circle,
                          .Radius = 0.6f,
                          .IsLocal = true,
                          .Lifetime = 0.14f,
                          .Speed = 1,
                          .Size = 0.55f,
                          .Aspect = 2,
                          .ColorOverLife = {look.Bolt}};
    // It is a system of its own because it loops, unlike the flash that PlayOnPulse adds, which is
    // restarted with each pulse.
    view.AddChild("Crackle").Add<ParticleSystem>({.Emitters = {crackle}, .IsLooping = true});
    auto& coil = object.Add<DefaultAoeAbility>({.Id = look.Id,
                                                .ShootAudioData = Sound(look.Sound),
                                                .ProjectileTemplate = look.Strike,
                                                .ObjectsDetector = car.Detector,
                                                .View = view});
    PlayOnPulse(coil, view, {emitters::Flash(look.Bolt, 2.8f)});
}

/// Gives the field's view, which is 1 across.
SceneObject& AddField(const PlayerCar& car, PropertyGroupId id, Template hit, const Color& wave) {
    SceneObject& object = car.AddAbilityObject(EnumName(id));
    // Order matters from here: the ability needs the view, and PlayOnPulse needs both. The decals
    // are added by the caller, because the two fields differ in them.
    SceneObject& view = AddView(object);
    view.Add<LoopingSound>(Sound("weapons/force-field-loop"));
    auto& field = object.Add<ForceField>({.Id = id,
                                          .ShootAudioData = Sound("weapons/force-field"),
                                          .ProjectileTemplate = hit,
                                          .ObjectsDetector = car.Detector,
                                          .View = view});
    // The wave has size 1, like the decals, so it matches the edge of the field whatever scale the
    // view is given.
    PlayOnPulse(field, view, {emitters::Shockwave(wave.WithAlpha(0.6f), 1)});
    return view;
}

void AddFields(const PlayerCar& car) {
    AddField(car, PropertyGroupId::ForceField, FieldHit, Cyan)
        .Add<GroundDecal>({.Size = {1, 1},
                           .Fill = Cyan.WithAlpha(0.22f),
                           .Rim = Cyan.WithAlpha(0.95f),
                           .RimWidth = 0.18f,
                           .Picture = "fx/field",
                           .Spin = 40,
                           .PulseRate = 1});

    SceneObject& fortress = AddField(car, PropertyGroupId::ForceFieldEvolution, FortressHit, Mint);
    fortress.Add<GroundDecal>({.Size = {1, 1},
                               .Fill = Color::Hex(0x0a8f8a, 0.22f),
                               .Rim = Color::Hex(0x2dffc0),
                               .RimWidth = 0.22f,
                               .Picture = "fx/field",
                               .Spin = -25});
    // Only the shields' model is a target, so the decal beside it keeps to its own Spin of -25.
    fortress.Add<Rotator>({.Speed = 60, .Targets = {AttachModel(fortress, "area/field_shields").Object()}});
}

}  // namespace

void DefinePulses() {
    // `look` has to be a reference here: a copy made for each round would end with it, while
    // DefineStrike's builder still refers to it.
    for (const CoilLook& look : Coils) DefineStrike(look);
    DefineBurst(FieldHit, {emitters::Flash(Cyan, 1.5f).Raised(ChestHeight)});
    DefineBurst(FortressHit,
                {emitters::Twinkles(Mint, 2, 1).Raised(ChestHeight), emitters::Flash(Mint, 1.5f).Raised(ChestHeight)});
}

void AddPulses(const PlayerCar& car) {
    for (const CoilLook& look : Coils) AddCoil(car, look);
    AddFields(car);
}

}  // namespace content::area
