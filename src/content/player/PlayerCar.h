#pragma once

#include "gameplay/player/ControlledCar.h"
#include "gameplay/player/detection/SphereObjectsDetector.h"
#include "gameplay/player/view/CarAppearance.h"
#include "gameplay/player/view/GunReloadBar.h"

namespace content {

/// The parts of the player's car that abilities are wired to, while its template is being built.
struct PlayerCar {
    /// A child for one ability. Each needs its own, as the car switches off the object of one that the player lacks.
    SceneObject& AddAbilityObject(std::string name, const Vec3& localPosition = {}) const {
        return Root.AddChild(std::move(name), localPosition);
    }

    SceneObject& Root;
    ControlledCar& Car;
    Rigidbody& Body;
    PBMovementCore& Movement;
    gameplay::Health& Health;
    SphereObjectsDetector& Detector;
    CarAppearance& Appearance;
    GunReloadBar& ReloadBar;
};

/// Adds every weapon and passive to the car.
void AddAbilities(const PlayerCar& car);

}  // namespace content
