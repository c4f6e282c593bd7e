#pragma once

#include <string_view>

namespace engine {

/// Such as "1.0.0".
std::string_view ApplicationVersion();

}  // namespace engine
