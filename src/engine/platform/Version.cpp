/*
 * Gives out the version text from a macro that the build must define.
 */
#include "engine/platform/Version.h"

namespace engine {

std::string_view ApplicationVersion() {
    return SCRAPSTORM_VERSION;
}

}  // namespace engine
