#pragma once

#include "gameplay/player/ControlledCar.h"
#include "gameplay/player/PlayerControls.h"
#include "support/GameTest.h"
#include "support/Stats.h"

namespace app {

/// The player's real car and camera at the origin of an empty, flat ground, with the game's services and nothing else.
class CarTest : public GameTest {
protected:
    void SetUp() override;

    /// Makes the scene anew, for instance after equipping an item.
    void ReloadScene();

    ControlledCar& Car() const;
    PropertyGroup& GroupOf(PropertyGroupId id) const { return Car().CurrentEntity().GetPropertyGroup(id); }
    /// Holds the joystick there until it is called again.
    static void Steer(Vec2 direction);
    /// Switches the car's main gun off.
    void Disarm() const { GroupOf(PropertyGroupId::JustAGun).Deactivate(); }

    /// Something to hit: a detectable, soldier-sized body on the enemies' layer that stands where it is put.
    /// It is switched off when it dies, as if it had gone back to the pool.
    Health& AddTarget(const Vec3& position, float hitPoints = 1000, int aimPriority = 0);
};

}  // namespace app
