/*
 * On creation, switches off collisions within one group and between one collider and a list.
 */
#include "foundation/relays/IgnoreCollision.h"

#include "engine/physics/Physics.h"

namespace foundation {

void IgnoreCollision::OnCreate() {
    const auto& group = _settings.MutuallyIgnored;
    for (size_t i = 0; i < group.size(); ++i) {
        // Starting at i + 1 takes each pair once and pairs no entry with itself: three colliders
        // give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < group.size(); ++j) Physics::IgnoreCollision(*group[i], *group[j]);
    }
    for (const auto& other : _settings.IgnoredThat) Physics::IgnoreCollision(*_settings.IgnoredCollider, *other);
}

}  // namespace foundation
