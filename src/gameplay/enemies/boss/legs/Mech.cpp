/*
 * Starts the legs' steps in turn and re-aims those under way.
 */
#include "gameplay/enemies/boss/legs/Mech.h"

namespace gameplay {

void Mech::OnUpdate() {
    const size_t count = _legs.size();
    for (size_t i = 0; i < count; ++i) {
        // Adding count before subtracting keeps the unsigned index from wrapping: of four legs,
        // leg 0 checks 1 and 3.
        if (_legs[(i + 1) % count].Leg->IsMoving() || _legs[(i + count - 1) % count].Leg->IsMoving()) continue;

        LegTarget& leg = *_legs[i].Leg;
        const Vec3& ground = _legs[i].Raycast->Position();
        if (leg.IsMoving() || glm::distance(leg.Position(), ground) > leg.StepLength()) leg.MoveTo(ground);
    }
}

}  // namespace gameplay
