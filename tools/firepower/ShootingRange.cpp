/*
 * Boots a seeded game on temporary saves, then races an emptied Desert: the plan is emptied before
 * the race starts, and the car found after.
 */
#include "firepower/ShootingRange.h"

#include "app/Game.h"
#include "engine/data/Files.h"
#include "playtest/LookAtRun.h"
#include "playtest/range/EndlessHorde.h"

namespace playtest {

ShootingRange::ShootingRange(uint64_t seed) : _world({DefaultAssetsDir(), _saves.Path(), seed}) {
    StartGame();
}

void ShootingRange::StartRun(bool withBoss) {
    EmptyTheDesert(withBoss);
    _driver.StartRace("Desert");
    _car = FindCar();
    _car->Health().Damaged.Subscribe(this, [this] { _car->Health().AppendNormalized(1); });
}

}  // namespace playtest
