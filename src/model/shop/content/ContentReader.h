#pragma once

#include "model/shop/content/ContentGenerators.h"

namespace model {

/// Reads a generator of any kind; the format is told in docs/content.md. Counters and equipment are loaded before.
std::shared_ptr<ContentGeneratorBase> ReadContentGenerator(const Json& json);

}  // namespace model
