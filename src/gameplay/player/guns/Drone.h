#pragma once

#include "gameplay/player/guns/ProjectileGun.h"

namespace gameplay {

/// Marks the flying body of a drone. Its object also has a FollowTarget.
class DroneView final : public Component {};

/// Flies along with the car and, instead of aiming, fires at one point after another of a ring around itself.
class Drone final : public ProjectileGun {
public:
    struct Settings {
        ProjectileGun::Settings Gun;
        /// Its root has a DroneView.
        Template DroneTemplate;
        /// The looping sound of the rotors.
        const AudioData* FlightAudioData = nullptr;
    };
    explicit Drone(const Settings& settings) : ProjectileGun(settings.Gun), _settings(settings) {}

    void UpdateProperties() override;

private:
    void Activate() override;
    void Deactivate() override;
    Task AwaitTarget() override;

    void SpawnDrone();
    /// On the ground, where there is any under the ring.
    Vec3 RingPoint(int index) const;

    Settings _settings;
    /// Empty until the first activation.
    Ref<DroneView> _activeDrone;
};

}  // namespace gameplay
