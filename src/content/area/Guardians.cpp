/*
 * Surrounds the car with spinning saw blades that ride on a ring. DefineBlade makes a blade's
 * template together with its hit burst, once for the plain and once for the evolved weapon.
 * AddGuardians gives the car one ability for each of the two, with a ring that carries the sounds
 * and starts switched off.
 */
#include "content/area/AreaWeapons.h"
#include "content/effects/PooledEffects.h"
#include "content/guns/GunLooks.h"
#include "content/player/PlayerCar.h"
#include "engine/models/ModelInstance.h"
#include "foundation/view/Rotator.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/player/area/GuardiansAbility.h"

namespace content::area {
namespace {

using namespace guns;

/// Over the soldiers' shoulders, where a crowd does not hide the blades.
constexpr float RingHeight = 1.9f;

void DefineBlade(const std::string& name, const char* model, float radius, const Color& sparks, const Color& wake) {
    // The burst's name comes from the blade's, so "area/Guardian" also defines "area/GuardianHit".
    // It has to exist first, because the builder below captures the template it returns.
    const Template hit = DefineBurst(name + "Hit", {emitters::Sparks(sparks, 2, 5), emitters::Flash(sparks, 1)},
                                     {.Sound = "weapons/blade-hit"});
    Template::Define(name, [=](SceneObject& root) {
        root.SetLayer(Layers::Guardian);
        root.Add<Rigidbody>({.IsKinematic = true});
        // Taller than the blade, since the enemies' shots come in an arc.
        root.Add<CapsuleCollider>({.Radius = radius, .Height = 6, .IsTrigger = true});
        root.Add<GuardianView>(hit);
        // The spin goes to the model alone. Were the root turned instead, the trail's offset and
        // the collider would turn with it.
        root.Add<Rotator>({.Speed = -780, .Targets = {AttachModel(root, model).WithBlobShadow().Object()}});
        root.Add<TrailRenderer>({.Time = 0.3f,
                                 .Width = radius * 1.9f,
                                 .ColorOverLife = {wake},
                                 .Opacity = {0.8f, 0},
                                 .Style = {.IsFlat = true},
                                 .Offset = {0, -0.2f, 0}});
    });
}

}  // namespace

void DefineGuardians() {
    DefineBlade("area/Guardian", "area/saw", 1.05f, Silver, Blue);
    DefineBlade("area/GuardianEvolution", "area/saw_evolution", 1.4f, Gold, Violet);
}

void AddGuardians(const PlayerCar& car) {
    for (const PropertyGroupId id : {PropertyGroupId::Guardian, PropertyGroupId::GuardianEvolution}) {
        SceneObject& object = car.AddAbilityObject(EnumName(id));
        // The ring is a child so that it can be switched off with its sounds while the object that
        // holds the ability stays active.
        SceneObject& ring = object.AddChild("Ring", Axis::Up * RingHeight);
        ring.SetActive(false);
        ring.Add<EffectSound>(Sound("weapons/guardian"));
        ring.Add<LoopingSound>(Sound("weapons/guardian-loop"));
        object.Add<GuardiansAbility>({.Id = id, .Parent = ring});
    }
}

}  // namespace content::area
