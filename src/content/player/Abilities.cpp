#include "content/area/AreaWeapons.h"
#include "content/guns/GunTemplates.h"
#include "content/perks/Perks.h"
#include "content/player/PlayerCar.h"

namespace content {

// One line for each family. The car binds whatever is added here to the player's entity.
void AddAbilities(const PlayerCar& car) {
    AddAreaWeapons(car);
    AddGuns(car);
    AddPerks(car);
}

}  // namespace content
