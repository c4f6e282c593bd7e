/*
 * Reports a failed context lookup with the names of the boss and the entry.
 */
#include "gameplay/enemies/boss/ai/UAIContext.h"

namespace gameplay {

void UAIContext::ThrowMissing(PropId propertyId) const {
    // Indexed by the value of PropId, so the order must follow that enum.
    constexpr std::array Names{"None", "SelfEntity", "SelfTransform", "EnemyTransform", "EnemyRigidbody"};
    throw std::out_of_range(
        fmt::format("{} has no initilized {} property", _masterName, Names.at(static_cast<size_t>(propertyId))));
}

}  // namespace gameplay
