#pragma once

#include "gameplay/player/movement/PBMovementCore.h"

namespace content {

/// What sets one car's handling apart from another's.
struct CarBuild {
    /// Of the capsule, which is also about the size of the model.
    float Width = 2.1f;
    float Length = 3.8f;
    /// A soldier weighs 1.
    float Mass = 60;
    /// Degrees per second at top speed.
    float RotationSpeed = 300;
    float SkidMultiplier = 32;
    const char* EngineSound = "car/engine";
    /// The engine's pitch at a standstill.
    float EnginePitch = 0.8f;
};

struct CarRig {
    Rigidbody& Body;
    PBMovementCore& Movement;
    /// Attach the model here: it needs the nodes Body, WheelFrontL/R and WheelRearL/R.
    SceneObject& View;
};

/// Makes `root` a car, the player's or an enemy's: body, capsule, movement, crashes, wheels, suspension, engine and
/// tyre sounds, dust and tyre marks. Set the root's layer first.
CarRig AddCarRig(SceneObject& root, const CarBuild& build);

}  // namespace content
