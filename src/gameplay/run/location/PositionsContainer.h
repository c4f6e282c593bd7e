#pragma once

#include "engine/math/Vectors.h"

namespace gameplay {

/// A list of places where something may appear.
struct PositionsContainer {
    std::vector<Vec3> Positions;
};

}  // namespace gameplay
