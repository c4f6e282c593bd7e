/*
 * Casts a ray forward on each update and moves the target to the hit point, or to the ray's origin
 * if it meets nothing.
 */
#include "foundation/view/RaycastTranslator.h"

#include "engine/physics/Physics.h"

namespace foundation {

void RaycastTranslator::OnUpdate() {
    constexpr float Reach = 100;
    const auto hit = Physics::Raycast(Object().Position(), Object().Forward(), Reach, _settings.LayerMask);
    _settings.TargetTransform->SetPosition(hit ? hit->Point : Object().Position());
}

}  // namespace foundation
