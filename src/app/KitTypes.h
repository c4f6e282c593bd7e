#pragma once

#include "kit/core/CoreSetup.h"

namespace app {

/// The game's saved models and signals, and the providers behind the kit's outside services.
CoreSetup GameSetup();

}  // namespace app
