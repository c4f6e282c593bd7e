/*
 * Looks for pick-ups around its object in each update while active, starts their collection and
 * passes on their Collected event.
 */
#include "gameplay/run/pickups/InteractiveObjectsDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/run/pickups/InteractiveObject.h"

namespace gameplay {

void InteractiveObjectsDetector::UpdateProperties() {
    _detectRadius = Group().Get<float>(PropertyId::CastRadius);
}

void InteractiveObjectsDetector::OnUpdate() {
    if (_isDetecting) Detect();
}

void InteractiveObjectsDetector::Detect() {
    // Caps the hits handled in one frame; others must wait for a later one.
    std::array<Collider*, MostPerFrame> buffer{};
    for (const Collider* hit : Physics::OverlapSphere(Object().Position(), _detectRadius, _layerMask, buffer)) {
        if (auto* object = hit->Object().Get<InteractiveObjectBase>()) Collect(*object);
    }
}

void InteractiveObjectsDetector::Collect(InteractiveObjectBase& object) {
    // A pick-up still in flight can be hit again, and leaving here prevents a second subscription.
    if (!object.Collect(ParentEntity(), Object())) return;
    object.Collected.SubscribeOnce(this, [this](InteractiveObjectBase& collected) { IoCollected.Raise(collected); });
}

}  // namespace gameplay
