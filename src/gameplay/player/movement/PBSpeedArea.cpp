#include "gameplay/player/movement/PBSpeedArea.h"

#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

void PBSpeedArea::OnTriggerEnter(Collider& other) {
    if (auto* car = other.Object().Get<PBMovementCore>()) car->SetSpeedMultiplier(_settings.VelocityMultiplier);
}

void PBSpeedArea::OnTriggerExit(Collider* other) {
    if (auto* car = other ? other->Object().Get<PBMovementCore>() : nullptr) car->SetSpeedMultiplier(1);
}

}  // namespace gameplay
