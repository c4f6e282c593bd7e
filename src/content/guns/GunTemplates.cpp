/*
 * Registers the templates that the guns need and mounts the guns on the player's car. The two
 * halves meet only through names: a template is defined under a string, and a gun later refers to
 * the same string. Main guns, card guns and drones each get an ability object named after their
 * PropertyGroupId, but they differ in what is wired in. The drones come from one table that both
 * halves loop over, so a new row there gets its template and its gun together.
 */
#include "content/guns/GunTemplates.h"

#include "content/player/PlayerCar.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/feedback/FollowTarget.h"
#include "gameplay/player/guns/Drone.h"
#include "gameplay/player/guns/Flamethrower.h"
#include "gameplay/player/guns/Shotgun.h"

namespace content {
namespace {

struct DroneLook {
    PropertyGroupId Id;
    const char* Model;
    /// From the car, along the world's axes.
    Vec3 Offset;
};

// The first two hover as mirror images at x -2 and 2; the evolved one keeps to one side and flies
// higher, at 5 instead of 3.6.
const DroneLook Drones[] = {
    {PropertyGroupId::DroneA, "drones/drone_a", {-2, 3.6f, -0.8f}},
    {PropertyGroupId::DroneB, "drones/drone_b", {2, 3.6f, -0.8f}},
    {PropertyGroupId::DroneEvolved, "drones/drone_evolved", {1.8f, 5, -0.8f}},
};

const Vec3 Roof{0, 2, -0.8f};
/// The laser cage stands at the height it was fired from.
const Vec3 Floor{0, 0.1f, 0};

// Both the definition and the Drone settings take the name from here, so the two can't drift
// apart. Renaming an enumerator renames the template with it.
Template DroneTemplate(PropertyGroupId id) {
    return fmt::format("drones/{}", EnumName(id));
}

// Works for any gun class whose settings have these three members. The object gets no muzzle
// offset, unlike those of the card guns.
template <class Gun>
void AddMainGun(const PlayerCar& car, PropertyGroupId id) {
    car.AddAbilityObject(EnumName(id))
        .Add<Gun>({.Gun = {.Id = id, .ObjectsDetector = car.Detector},
                   .CarAppearance = car.Appearance,
                   .GunReloadBar = car.ReloadBar});
}

// The settings come by value because the parent and the detector are filled in here. Callers give
// just the Id and whatever sets the gun apart, and anything they put in those two members is
// overwritten.
void AddCardGun(const PlayerCar& car, const Vec3& muzzle, ProjectileGun::Settings settings) {
    SceneObject& object = car.AddAbilityObject(EnumName(settings.Id), muzzle);
    settings.ProjectileParent = object;
    settings.ObjectsDetector = car.Detector;
    object.Add<ProjectileGun>(settings);
}

}  // namespace

void DefineGunTemplates() {
    guns::DefineMainGunProjectiles();
    guns::DefineCardGunProjectiles();
    for (const DroneLook& look : Drones) {
        // The builder keeps a reference to the row and may run long after this loop. That holds
        // because Drones is a namespace-scope array that lives as long as the program; a local
        // table would leave it dangling.
        Template::Define(DroneTemplate(look.Id).Name(), [&look](SceneObject& root) {
            root.Add<DroneView>();
            root.Add<FollowTarget>({.Offset = look.Offset, .Damping = 0.08f});
            ModelInstance& model = AttachModel(root, look.Model);
            // Its eye is towards the camera.
            model.Object().SetLocalRotation(Euler(0, 180, 0));
            root.Add<ClipPlayer>({.Model = model});
        });
    }
}

void AddGuns(const PlayerCar& car) {
    AddMainGun<BaseGun>(car, PropertyGroupId::JustAGun);
    AddMainGun<BaseGun>(car, PropertyGroupId::JustAGunEvolution);
    AddMainGun<Shotgun>(car, PropertyGroupId::Shotgun);
    AddMainGun<Shotgun>(car, PropertyGroupId::ShotgunEvolution);
    AddMainGun<BaseGun>(car, PropertyGroupId::ElectricGun);
    AddMainGun<BaseGun>(car, PropertyGroupId::ElectricGunEvolution);
    AddMainGun<Flamethrower>(car, PropertyGroupId::Flamethrower);
    AddMainGun<Flamethrower>(car, PropertyGroupId::FlamethrowerEvolution);

    AddCardGun(car, Roof, {.Id = PropertyGroupId::Rpg});
    AddCardGun(car, Roof, {.Id = PropertyGroupId::RpgEvolution});
    AddCardGun(car, Roof, {.Id = PropertyGroupId::Laser});
    AddCardGun(car, Floor, {.Id = PropertyGroupId::LaserEvolution});
    // The bottles' Delay is longer than the watch before a throw, so that no throw takes over another's target.
    AddCardGun(car, Roof,
               {.Id = PropertyGroupId::MolotovCocktail,
                .PredictEnemyTrajectory = true,
                .ShowWarningZone = true,
                .WarningZoneTemplate = "guns/BottleZone",
                .PredictDelay = 0.45f});
    AddCardGun(car, Roof, {.Id = PropertyGroupId::MolotovCocktailEvolution});

    for (const DroneLook& look : Drones) {
        car.AddAbilityObject(EnumName(look.Id))
            .Add<Drone>({.Gun = {.Id = look.Id},
                         .DroneTemplate = DroneTemplate(look.Id),
                         .FlightAudioData = Sound("weapons/drone-loop")});
    }
}

}  // namespace content
