/*
 * Defines the templates of the player's car and its camera, and registers the turrets and car
 * effects along with them. BuildCar starts from the rig that CarRig.cpp makes for any car, adds
 * what only the player has, such as health, bars, detectors and effects, and passes it all to
 * AddAbilities as a PlayerCar. That call comes last because weapons and perks are wired to the
 * finished parts.
 */
#include "content/player/PlayerTemplates.h"

#include "content/player/CarEffects.h"
#include "content/player/CarRig.h"
#include "content/player/PlayerCar.h"
#include "content/player/Turrets.h"
#include "content/uikit/Controls.h"
#include "gameplay/health/CollidingDamageDealer.h"
#include "gameplay/health/HealthBar.h"
#include "gameplay/health/HealthEventsEffects.h"
#include "gameplay/player/CommonCamera.h"
#include "gameplay/player/view/CarImpactEffects.h"
#include "gameplay/run/pickups/InteractiveObjectsDetector.h"

namespace content {
namespace {

/// With this field of view the car is a ninth of a 9:16 screen's width.
constexpr float CameraDistance = 44;
// Shared by the real and the virtual camera, so the two agree. Taken as a vertical angle in
// degrees, it shows 2 * 44 * tan(22.5) = 36.4 units of height at the camera distance, and 20.5 of
// width on a 9:16 screen.
constexpr float CameraFieldOfView = 45;

GunReloadBar& AddBars(SceneObject& root, Health& health) {
    // Straight above the car, so that they stay put while it turns.
    Slider& healthSlider = AddWorldBar(root, {0, 6, 0}, {3.2f, 0.5f}, Palette::Green);
    // The health bar needs no further wiring, while the reload bar is returned because the guns
    // have to reach it through PlayerCar.
    healthSlider.Object().Add<HealthBar>({.Slider = healthSlider, .Health = health});
    // The centres are 0.7 apart and the half heights add up to 0.25 + 0.14 = 0.39, which leaves a
    // gap of 0.31 between the bars.
    Slider& reloadSlider = AddWorldBar(root, {0, 5.3f, 0}, {2.8f, 0.28f}, Palette::Yellow);
    return reloadSlider.Object().Add<GunReloadBar>(reloadSlider);
}

void BuildCar(SceneObject& root) {
    root.SetLayer(Layers::Player);
    auto& health = root.Add<Health>();
    // The empty braces take every default of CarBuild, so changing a default there changes the
    // player's handling.
    const CarRig rig = AddCarRig(root, {});
    auto& appearance = rig.View.Add<CarAppearance>();
    root.Add<CollidingDamageDealer>({.CarBody = rig.Body});
    root.Add<HealthEventsEffects>({.Health = health,
                                   .Meshes = rig.View,
                                   .HitColor = Color::Hex(0xff9500, 0.5f),
                                   .HitParticle = AddHitEffect(root),
                                   .OnHitClip = Sound("car/hurt"),
                                   .OnHitVibration = HapticPattern::LightImpact,
                                   .OnDiedVibration = HapticPattern::HeavyImpact});
    // The wreck is passed as a template name, to be made when needed, while the other effects are
    // children that already exist.
    auto& car = root.Add<ControlledCar>({.MovementCore = rig.Movement,
                                         .Health = health,
                                         .CarAppearance = appearance,
                                         .ObservableTransform = root.AddChild("Centre", Axis::Up),
                                         .FireParticleSystem = CarEffects::Wreck,
                                         .LevelRaisedEffect = AddLevelRaisedEffect(root),
                                         .HealingEffect = AddHealingEffect(root),
                                         .CollectableEffect = AddCollectableEffect(root),
                                         .ReviveEffect = AddReviveEffect(root)});
    root.Add<CarImpactEffects>(
        {.Car = car, .SparksEffect = CarEffects::Scrape, .LandingEffect = AddLandingEffect(root)});
    auto& detector = root.Add<SphereObjectsDetector>({});
    // Must come before AddAbilities: AddPerks looks this detector up among the root's children and
    // dereferences it.
    root.AddChild("Collector").Add<InteractiveObjectsDetector>({.Layers = Layers::PickUp});
    // Filled by position, so the order must match PlayerCar's fields.
    AddAbilities({root, car, rig.Body, rig.Movement, health, detector, appearance, AddBars(root, health)});
}

void BuildCamera(SceneObject& root) {
    const Quat tilt = Euler(PlayerTemplates::CameraPitch, 0, 0);
    SceneObject& follower = root.AddChild("Follower");
    follower.SetRotation(tilt);
    SceneObject& eye = root.AddChild("Eye");
    eye.SetRotation(tilt);
    // The offset is turned by the same tilt as the camera, so the camera sits straight back along
    // its own line of sight and the car stays in the middle. A downward pitch of 60 degrees, for
    // instance, would give about 38 up and 22 back. Changing the pitch therefore keeps the
    // distance at 44.
    root.Add<CommonCamera>({.Camera = eye.Add<Camera>({.FieldOfView = CameraFieldOfView, .Near = 2}),
                            .MainVCam = follower.Add<VirtualCamera>({.FollowOffset = tilt * Vec3(0, 0, -CameraDistance),
                                                                     // More lag would hide what the car drives into.
                                                                     .Damping = 0.09f,
                                                                     .FieldOfView = CameraFieldOfView}),
                            .Brain = eye.Add<CameraBrain>({})});
}

}  // namespace

void DefinePlayerTemplates() {
    Template::Define(PlayerTemplates::Car, BuildCar);
    Template::Define(PlayerTemplates::Camera, BuildCamera);
    DefineTurrets();
    DefineCarEffects();
}

}  // namespace content
