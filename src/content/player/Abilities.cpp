#include "content/player/PlayerCar.h"

namespace content {

// One line for each family. The car binds whatever is added here to the player's entity.
void AddAbilities([[maybe_unused]] const PlayerCar& car) {}

}  // namespace content
