#pragma once

#include "engine/data/Json.h"
#include "engine/models/Model.h"

namespace engine {

/// The parsed file of the model of that name.
Json LoadModelFile(std::string_view name);
/// Builds a model from its file and those that it extends or includes. A mistake throws a JsonError.
Model ReadModel(const Json& file);

}  // namespace engine
