/*
 * Moves an object to the boss point that the current location picks for the spot where it stands,
 * so repeated calls can carry it further.
 */
#include "gameplay/run/location/BossSpawnTest.h"

#include "engine/di/Container.h"
#include "gameplay/run/LevelBuilder.h"
#include "gameplay/run/location/Location.h"

namespace gameplay {

void BossSpawnTest::CheckPosition() {
    Object().SetPosition(_levelBuilder->Location().GetClosestBossSpawnPoint(Object().Position()));
}

void BossSpawnTest::Inject(Container& container) {
    _levelBuilder = container.Resolve<LevelBuilder>();
}

}  // namespace gameplay
