/*
 * Passes both calls on to the five weapon groups in area; a new group needs a line in each
 * function.
 */
#include "content/area/AreaWeapons.h"

namespace content {

void DefineAreaWeaponTemplates() {
    area::DefinePulses();
    area::DefineGuardians();
    area::DefineChains();
    area::DefineFireTrails();
    area::DefineBombs();
}

void AddAreaWeapons(const PlayerCar& car) {
    area::AddPulses(car);
    area::AddGuardians(car);
    area::AddChains(car);
    area::AddFireTrails(car);
    area::AddBombs(car);
}

}  // namespace content
