#pragma once

#include "model/levels/LevelsModelContainer.h"

namespace gameplay {

/// Reports a run's start or its completion to analytics, with the level and how often it has been launched.
void SendRaceEvent(std::string_view eventName, LevelId level, const LevelsModelContainer& records);

}  // namespace gameplay
