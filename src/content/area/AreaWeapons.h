#pragma once

namespace content {

struct PlayerCar;

/// The weapons that aim at nothing: the coil, the force field, the guardians, the chain, the fire trail and the bombs.
void DefineAreaWeaponTemplates();
void AddAreaWeapons(const PlayerCar& car);

namespace area {

void DefinePulses();
void DefineGuardians();
void DefineChains();
void DefineFireTrails();
void DefineBombs();

void AddPulses(const PlayerCar& car);
void AddGuardians(const PlayerCar& car);
void AddChains(const PlayerCar& car);
void AddFireTrails(const PlayerCar& car);
void AddBombs(const PlayerCar& car);

}  // namespace area

}  // namespace content
