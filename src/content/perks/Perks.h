#pragma once

#include "content/player/PlayerCar.h"

namespace content {

/// The projectiles of the perks, and their effects.
void DefinePerkTemplates();

/// Adds every perk that an item can unlock to the car.
void AddPerks(const PlayerCar& car);

}  // namespace content
