#pragma once

#include "engine/core/NamedEnum.h"

namespace gameplay {

/// The source of a hit. Spawner and BossFightStart are the game plan clearing its enemies away.
NAMED_ENUM(DamageDealerType, None = 0, Player = 1, Spawner = 2, Enemy = 3, InteractiveObjectBomb = 4,
           BossFightStart = 5);

}  // namespace gameplay
