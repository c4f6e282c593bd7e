#pragma once

#include "engine/core/World.h"

namespace foundation {

/// How the device writes numbers; set at start-up.
struct NumberCulture : System {
    char DecimalSeparator = '.';
};

}  // namespace foundation
