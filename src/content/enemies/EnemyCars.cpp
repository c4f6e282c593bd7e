/*
 * Defines the ramming buggy and the gun truck, with their explosion and the truck's shell. AddCar
 * puts together what both cars share and returns settings that are only partly filled. Each
 * builder then sets its own distances, and the truck its turret and gun, before the CarEnemy
 * component is added. Cars refer to the explosion and the shell's warning by template name, so
 * those names must be registered along with the cars.
 */
#include "content/effects/PooledEffects.h"
#include "content/enemies/EnemyParts.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/guns/GunLooks.h"
#include "content/player/CarRig.h"
#include "engine/feedback/Feedbacks.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/effects/SoundCues.h"
#include "gameplay/enemies/CarEnemy.h"
#include "gameplay/health/CollidingDamageDealer.h"
#include "gameplay/player/guns/ProjectileGun.h"
#include "gameplay/projectiles/BulletProjectile.h"

namespace content {
namespace {

using namespace enemies;

constexpr const char* Explosion = "enemies/effects/CarExplosion";
constexpr const char* ShellWarning = "enemies/effects/ShellWarning";

void BuildExplosion(SceneObject& root) {
    std::vector<Emitter> blast = emitters::Explosion(Orange, 7);
    blast.push_back(emitters::Debris(Color::Hex(0x33343d), 7));
    // Unlike the effects from DefineBurst, this one asks for its object to be destroyed when the
    // particles stop.
    root.Add<ParticleSystem>(
        {.Emitters = std::move(blast), .WhenStopped = ParticleSystem::Ending::Destroy, .IgnoresRotation = true});
    root.Add<EffectSound>(Sound("enemies/car-death"));
    root.Add<FeedbackPlayer>({.Steps = {feedbacks::CameraShake(0.5f, 0.35f)}, .PlaysOnEnable = true});
}

void DefineShell() {
    Template::Define(ShellWarning, [](SceneObject& root) {
        // It has no emitters, so it draws nothing, and as it loops it does not end by itself. What
        // the player sees is the decal.
        root.Add<ParticleSystem>({.IsLooping = true});
        root.Add<GroundDecal>(
            {.Fill = Red.WithAlpha(0.2f), .Rim = Red, .Progress = Red.WithAlpha(0.35f), .FillTime = 0.8f});
    });
    // No sound is given here because the shell's own AudioData brings one. The builder below keeps
    // its own copy of this handle.
    const Template impact =
        DefineBurst("enemies/effects/ShellBurst", emitters::Explosion(Orange, 3.4f), {.Shake = 0.12f});
    Template::Define("enemies/TruckShell", [impact](SceneObject& root) {
        // This is the version from enemies, which also moves the shell to the EnemyProjectile
        // layer. guns::AddTouch has to be named in full.
        AddTouch(root, 0.35f);
        root.Add<ParticleSystem>({.Emitters = {emitters::Flash(Orange, 2.4f)}});
        TrailRenderer& trail = guns::AddTrail(root, Orange, 0.5f, 0.25f);
        guns::AddStreak(root, Red, 1.2f, 1.8f);
        // The height curve climbs from 0 to 2 at half of the flight and returns to 0, so the shell
        // is lobbed.
        root.Add<BulletProjectile>({.Base = {.YAxisTrajectoryMultiplier = Curve::Smooth({{0, 0}, {0.5f, 2}, {1, 0}}),
                                             .AudioData = Sound("impacts/explosion-small"),
                                             .ExplosionEffect = impact,
                                             .LaunchAudioData = Sound("enemies/car-shot")},
                                    .Trail = trail});
    });
}

// A car in the making. The model is kept so that a builder can reach its nodes, and the settings
// still lack the distances and, for a car that shoots, the gun and its mount.
struct EnemyCar {
    ModelInstance& Model;
    CarEnemy::Settings Settings;
};

// Adds the rig, the model, the horn, the health and the ramming damage. The rig has to come first,
// because the model hangs on its view and the settings take its movement and body.
EnemyCar AddCar(SceneObject& root, std::string_view modelName, EnemyType type, const CarBuild& build) {
    root.SetLayer(Layers::Enemy);
    const CarRig rig = AddCarRig(root, build);
    ModelInstance& model = AttachModel(rig.View, modelName).WithBlobShadow();
    root.Add<EffectSound>(Sound("enemies/car-horn"));
    return {model,
            {.Base = AddVitals(root, model, type, Sound("impacts/hit-metal")),
             .MovementCore = rig.Movement,
             .Ram = root.Add<CollidingDamageDealer>({.CarBody = rig.Body}),
             .FireParticleSystem = Explosion}};
}

/// Its distances are shorter than two cars are wide, so that keeping them means running into the player.
void BuildBuggy(SceneObject& root) {
    EnemyCar car = AddCar(root, "enemies/buggy", EnemyType::BasicEnemy,
                          {.Width = 2.2f,
                           .Length = 3.3f,
                           .Mass = 25,
                           .RotationSpeed = 150,
                           .EngineSound = "enemies/car-engine",
                           .EnginePitch = 1.1f});
    // Two buggies side by side are 2 * 2.2 = 4.4 wide, and all three distances are below that.
    car.Settings.PursuitCircleRadius = 1.2f;
    car.Settings.StopDestination = 4;
    car.Settings.MinDistanceToCar = 2.8f;
    // Added last, when the settings hold all that the builder has to say.
    root.Add<CarEnemy>(car.Settings);
}

void BuildGunTruck(SceneObject& root) {
    EnemyCar car = AddCar(root, "enemies/gun_truck", EnemyType::EliteEnemy,
                          {.Width = 2.8f,
                           .Length = 5,
                           .Mass = 80,
                           .RotationSpeed = 170,
                           .SkidMultiplier = 15,
                           .EngineSound = "enemies/car-engine",
                           .EnginePitch = 0.65f});
    // The bar reads the Health that AddCar has already put into the settings.
    AddHealthBar(root, car.Settings.Base, 5.5f);

    // A turret is aimed by its backward axis, and the model's looks forward.
    SceneObject& turret = car.Model.Node("Turret");
    // The mount takes the turret's place under the same parent, so that both turn about the same
    // point.
    SceneObject& mount = turret.Parent()->AddChild("TurretMount", turret.LocalPosition());
    mount.SetLocalRotation(Euler(0, 180, 0));
    // The mount is turned while it is still empty. Turning it afterwards would swing the turret
    // round with it.
    turret.SetParent(&mount);
    // Aiming turns the mount and the turret follows. Aiming the turret itself would bypass the
    // half turn.
    car.Settings.RotatableObj = mount;

    // The mask and the detector both name the Player layer and have to be changed together. The
    // warning is passed by name and comes from DefineShell.
    car.Settings.Gun = root.Add<ProjectileGun>(
        {.Id = PropertyGroupId::JustAGun,
         .ProjectileParent = car.Model.Node("Muzzle"),
         .TargetLayerMask = Layers::Player,
         .ObjectsDetector = root.Add<SphereObjectsDetector>({.ScanFrequency = 0.25f, .TargetLayers = Layers::Player}),
         .PredictEnemyTrajectory = true,
         .ShowWarningZone = true,
         .WarningZoneTemplate = ShellWarning,
         .PredictDelay = 1.2f});
    // Unlike the buggy, the truck keeps off: even its least distance of 6 is more than two trucks'
    // width of 5.6.
    car.Settings.PursuitCircleRadius = 7.5f;
    car.Settings.StopDestination = 11;
    car.Settings.MinDistanceToCar = 6;
    root.Add<CarEnemy>(car.Settings);
}

}  // namespace

void DefineEnemyCarTemplates() {
    // AddCar hands this name to both cars as their FireParticleSystem.
    Template::Define(Explosion, BuildExplosion);
    DefineShell();
    Template::Define("enemies/Buggy", BuildBuggy);
    Template::Define("enemies/GunTruck", BuildGunTruck);
}

}  // namespace content
