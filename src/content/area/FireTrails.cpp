/*
 * Gives the car a weapon that leaves two burning tracks on the ground, in a plain and an evolved
 * form. DefineFireTrails turns each entry of Fires into a template with two trails, their flames,
 * an ignition sound and a burst. AddFireTrails runs over the same table and puts an ability with
 * embers on the rear axle, so a new entry gets both halves at once.
 */
#include "content/area/AreaWeapons.h"
#include "content/guns/GunLooks.h"
#include "content/player/PlayerCar.h"
#include "engine/render/effects/TrailFlames.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/player/area/CarFireTrailAbility.h"

namespace content::area {
namespace {

using namespace guns;

const Vec3 RearAxle{0, 0.08f, -1.3f};
// Half the distance between the two tracks: at sides -1 and 1 they run at x -0.8 and 0.8, which is
// 1.6 apart.
constexpr float HalfTrack = 0.8f;
/// An enemy on the band stands in two or three of the boxes around the points.
constexpr float PointSpacing = 1.1f;

struct FireLook {
    PropertyGroupId Id;
    float Height;
    OverLife<Color> Flames;
    Color Core;
    /// The glowing ground, and its rim.
    Color Track;
    Color Rim;
};

const FireLook Fires[] = {
    {PropertyGroupId::FireTrail, 1.5f, {Cyan, Cyan, Blue}, Colors::White, Cyan, Blue},
    {PropertyGroupId::FireTrailEvolution, 1.9f, {Cyan, Blue, Violet, Violet}, Color::Hex(0xfff08a), Violet, Ink},
};

Ref<TrailRenderer> AddTrack(SceneObject& root, const FireLook& look, float side) {
    // The band's width follows the flames' height: 1.5 gives 0.825 and 1.9 gives 1.045. A change
    // of Height therefore widens the burning ground as well.
    auto& track = root.Add<TrailRenderer>({.Width = look.Height * 0.55f,
                                           .WidthOverLife = {1, 1, 1, 0.4f},
                                           .ColorOverLife = {look.Track},
                                           .Opacity = {0.6f, 0.6f, 0.5f, 0},
                                           .Style = {.IsFlat = true, .Outline = look.Rim.WithAlpha(0.85f)},
                                           .MinVertexDistance = PointSpacing,
                                           .Offset = {side * HalfTrack, 0, 0}});
    root.Add<TrailFlames>({.Trail = track, .Height = look.Height, .ColorOverLife = look.Flames, .Core = look.Core});
    return track;
}

}  // namespace

void DefineFireTrails() {
    for (const FireLook& look : Fires) {
        // The builder keeps a reference to the entry, not a copy. That holds because Fires is a
        // constant of static lifetime; a local look would be gone by the time a later build read
        // it.
        Template::Define("area/" + EnumName(look.Id), [&look](SceneObject& root) {
            root.Add<FireTrail>({.FireTrails = {AddTrack(root, look, -1), AddTrack(root, look, 1)}});
            root.Add<EffectSound>(Sound("weapons/ignite"));
            root.Add<ParticleSystem>(
                {.Emitters = {emitters::Shockwave(look.Track, 5), emitters::Sparks(look.Track, 3, 10)}});
        });
    }
}

void AddFireTrails(const PlayerCar& car) {
    for (const FireLook& look : Fires) {
        SceneObject& axle = car.AddAbilityObject(EnumName(look.Id), RearAxle);
        auto& ability = axle.Add<CarFireTrailAbility>(
            {.Id = look.Id, .ShootAudioData = Sound("weapons/fire-loop"), .MovementCore = car.Movement});
        // They show that the car has the weapon even between two trails.
        auto& embers = axle.Add<ParticleSystem>(
            {.Emitters = {emitters::Twinkles(look.Track, 2).PerSecond(8)}, .IsLooping = true, .PlaysOnEnable = false});
        // The embers have PlaysOnEnable off, so these two events alone start and stop them here.
        ability.OnActivated.Subscribe(&embers, &ParticleSystem::Play);
        ability.OnDeactivated.Subscribe(&embers, &ParticleSystem::Stop);
    }
}

}  // namespace content::area
