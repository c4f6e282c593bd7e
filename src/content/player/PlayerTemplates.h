#pragma once

namespace content {

namespace PlayerTemplates {
/// Its root has a ControlledCar.
constexpr const char* Car = "player/Car";
/// Its root has a CommonCamera.
constexpr const char* Camera = "player/Camera";
/// The degrees by which the race's cameras look down.
constexpr float CameraPitch = 55;
}  // namespace PlayerTemplates

/// Defines those above, the turrets and the car's effects.
void DefinePlayerTemplates();

}  // namespace content
