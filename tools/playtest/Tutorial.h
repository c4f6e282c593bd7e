#pragma once

#include "engine/data/Json.h"

namespace playtest {

/// Adds the step on display, and the point that the hand shows, to a reply of `look`.
void DescribeTutorial(engine::Json& reply);

/// Makes the player one who has finished the tutorial.
void SkipTutorial();

}  // namespace playtest
