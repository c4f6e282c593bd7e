#pragma once

namespace content {

struct PlayerCar;

/// The drones, projectiles and effects of the main guns and of the guns that come from cards.
void DefineGunTemplates();
/// Gives the car every gun.
void AddGuns(const PlayerCar& car);

namespace guns {
void DefineMainGunProjectiles();
void DefineCardGunProjectiles();
}  // namespace guns

}  // namespace content
