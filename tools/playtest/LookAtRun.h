#pragma once

#include "engine/data/Json.h"

namespace gameplay {
class ControlledCar;
class UAIAgentBoss;
}  // namespace gameplay

namespace playtest {

/// The player's car; null outside a run.
gameplay::ControlledCar* FindCar();
/// Null outside a boss fight.
gameplay::UAIAgentBoss* FindFightingBoss();
/// The member "run" of `look`: null outside a run.
engine::Json DescribeRun();
/// Gives the player's group of that name one level, as its card would. Throws where the group refuses.
void GrantLevel(const std::string& groupName);
/// Deals the car a fatal blow. Throws outside a run.
void WreckCar();

}  // namespace playtest
