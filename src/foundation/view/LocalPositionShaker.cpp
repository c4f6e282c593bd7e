#include "foundation/view/LocalPositionShaker.h"

#include "engine/feedback/PositionShaker.h"

namespace foundation {

void LocalPositionShaker::OnCreate() {
    _defaultDirection = Object().Require<PositionShaker>().MainDirection();
}

void LocalPositionShaker::StartShake() {
    auto& shaker = Object().Require<PositionShaker>();
    // The shaker takes its direction in the axes of the target's parent.
    shaker.SetMainDirection(shaker.Target().LocalRotation() * _defaultDirection);
    shaker.StartShaking();
}

}  // namespace foundation
