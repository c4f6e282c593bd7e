#pragma once

#include "engine/data/Json.h"

namespace model {

/// The name, when there is such a picture; otherwise `json` is blamed.
std::string CheckedSprite(const Json& json, std::string name);
/// The key, when it has a text; otherwise `json` is blamed.
std::string CheckedTerm(const Json& json, std::string key);

}  // namespace model
