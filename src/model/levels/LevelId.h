/*
 * Names the levels for config files and numbers them for saved records.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace model {

// A changed number would detach saved records from their level, and a changed name would no longer
// match its config files.
NAMED_ENUM(LevelId, None = 0, Desert = 1, Winter3 = 2, BrokenTown = 3, City = 4, DesertTest = 100500);

}  // namespace model
