/*
 * Prepares a level's loaded configuration and starts the race on it through the driver. The
 * configuration has to be changed first, as the race is built from it.
 */
#include "support/RaceTest.h"

#include "engine/data/Resources.h"
#include "gameplay/health/CollidingDamageDealer.h"
#include "gameplay/player/PlayerControls.h"

namespace app {

LevelConfig& RaceTest::ConfigOf(LevelId level) {
    return Resources::Get<LevelConfig>(EnumName(level));
}

void RaceTest::MakeQuiet(LevelId level) {
    LevelConfig& config = ConfigOf(level);
    config.NeedToCreateEnemiesOnScene = false;
    config.AreQuestsOnLevel = false;
    config.InteractiveObjects.SpawnInterval = std::numeric_limits<float>::max();
    Resources::Get<EntityConfig>(PlayerEntityName).UpgradeConditions.clear();
}

void RaceTest::PlanOnly(LevelId level, std::string_view plan) {
    MakeQuiet(level);
    LevelConfig& config = ConfigOf(level);
    // Must follow MakeQuiet, which has just switched the enemies off.
    config.NeedToCreateEnemiesOnScene = true;
    config.GamePlan = Json::Parse(plan).As<GamePlanConfig>();
}

void RaceTest::StartRace(LevelId level) {
    Do("race " + EnumName(level));
}

void RaceTest::StartQuietRace(LevelId level) {
    MakeQuiet(level);
    StartRace(level);
}

ControlledCar& RaceTest::Car() const {
    // A cast to a reference, so another kind of controlled object throws instead of yielding null.
    return dynamic_cast<ControlledCar&>(Race().PlayerControls().ControlledObject());
}

void RaceTest::Disarm() const {
    GroupOf(PropertyGroupId::JustAGun).Deactivate();
    // The ramming component is destroyed, so unlike the gun it cannot be switched on again for
    // this car.
    Car().Object().Require<CollidingDamageDealer>().Destroy();
}

}  // namespace app
