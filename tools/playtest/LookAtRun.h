#pragma once

#include "engine/data/Json.h"

namespace playtest {

/// The member "run" of `look`: null outside a run.
engine::Json DescribeRun();

}  // namespace playtest
