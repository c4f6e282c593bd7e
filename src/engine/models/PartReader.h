#pragma once

#include <functional>

#include "engine/models/Palette.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Gives the merged mesh of the model that an "include" field names.
using IncludeReader = std::function<Mesh(const Json& name)>;

/// Builds a "parts" array of a model file into one mesh.
Mesh ReadParts(const Json& parts, const Palette& palette, const IncludeReader& include);

}  // namespace engine
