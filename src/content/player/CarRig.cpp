/*
 * Assembles the parts that every car shares and wires them to one PBMovementCore. Body and capsule
 * come first because the movement is built on them, and crashes, view, suspension, wheel effects
 * and sounds then all take the movement. The caller gets references to the body, the movement and
 * the view child to build the rest on.
 */
#include "content/player/CarRig.h"

#include "content/player/CarEffects.h"
#include "gameplay/player/movement/CarCollisionHandler.h"
#include "gameplay/player/view/CarDriveEffects.h"
#include "gameplay/player/view/CarSuspension.h"
#include "gameplay/player/view/PBCarSoundsController.h"
#include "gameplay/player/view/PBCarView.h"

namespace content {
namespace {

void AddDriveEffects(SceneObject& root, PBMovementCore& movement, const CarBuild& build) {
    // With the default build the wheels sit 2.1 * 0.45 = 0.945 to each side and 3.8 * 0.33 = 1.25
    // ahead and behind, just above the ground at 0.08. Left is the mirror image of right, so the
    // two cannot drift apart when a size changes.
    const Vec3 right(build.Width * 0.45f, 0.08f, 0);
    const Vec3 left = right * Vec3(-1, 1, 1);
    const Vec3 front = Axis::Forward * build.Length * 0.33f;
    CarDriveEffects::Settings effects{.MovementCore = movement,
                                      .LeftUp = AddDriftSmoke(root, right - front),
                                      .RightUp = AddDriftSmoke(root, left - front),
                                      .LeftDown = AddWheelDust(root, left - front),
                                      .RightDown = AddWheelDust(root, right - front)};
    // One mark for each combination of side and axle, so all four wheels can leave a trace.
    for (const Vec3& wheel : {left - front, right - front, left + front, right + front}) {
        effects.DriftsTrails.emplace_back(AddTyreMark(root, wheel));
    }
    root.Add<CarDriveEffects>(std::move(effects));
}

}  // namespace

CarRig AddCarRig(SceneObject& root, const CarBuild& build) {
    // Half the width serves as the capsule's radius and as its centre's height, so the capsule's
    // underside lies exactly at the root's origin: 1.05 - 1.05 = 0.
    const float radius = build.Width / 2;
    // Rotation is frozen so that collisions cannot tip or spin the body.
    auto& body = root.Add<Rigidbody>({.Mass = build.Mass, .FreezeRotation = true});
    auto& capsule = root.Add<CapsuleCollider>({.Radius = radius,
                                               .Height = build.Length,
                                               .Centre = {0, radius, 0},
                                               .Direction = Axis::Forward,
                                               .Material = {.Friction = 0}});
    // The wall sensors reach 0.15 beyond the capsule's side, 1.2 in the default build, so they
    // follow the car's width.
    auto& movement = root.Add<PBMovementCore>({.RotationSpeed = build.RotationSpeed,
                                               .MinSkidSpeed = 4,
                                               .SkidMultiplier = build.SkidMultiplier,
                                               // Wider sensors would round off a ramp's lip and steer the car down it.
                                               .GroundSensorsThreshold = 0.01f,
                                               // The capsule never pitches, so on a ramp its middle is off the slope.
                                               .GroundSensorsDistance = 0.33f,
                                               .SlopeSensorsThreshold = 0.01f,
                                               .WallSensorsThreshold = radius + 0.15f,
                                               .Body = body,
                                               .Collider = capsule});
    root.Add<CarCollisionHandler>({.MovementCore = movement, .HitParticleSystem = CarEffects::Crash});

    // The visible car is a child, so it can lean and bounce while the capsule stays level. The
    // speed lines hang on it too, but dust, smoke and marks stay on the root.
    SceneObject& view = root.AddChild("View");
    root.Add<PBCarView>({.MovementCore = movement, .ViewTransform = view, .SpeedEffect = AddSpeedLines(view)});
    view.Add<CarSuspension>(movement);
    AddDriveEffects(root, movement, build);
    // The top pitch follows from the idle one: 0.8 gives 0.8 * 1.9 = 1.52.
    root.Add<PBCarSoundsController>({.MovementCore = movement,
                                     .EngineAudioData = Sound(build.EngineSound),
                                     .DriftingAudioData = Sound("car/drift"),
                                     .TruckPitchOnPeak = Curve::Smooth({{0, 0.95f}, {1.7f, 1}, {2, 0.9f}, {3, 0.95f}}),
                                     .MinEnginePitch = build.EnginePitch,
                                     .MaxEnginePitch = build.EnginePitch * 1.9f,
                                     .MaxDriftingVfxVolume = 0.8f});
    // These are references into the root's own objects, valid only while the root lives.
    return {body, movement, view};
}

}  // namespace content
