/*
 * Computes the box around an object's colliders by growing it to take in two opposite corners of
 * each.
 */
#include "foundation/objects/SceneObjectOps.h"

#include "engine/physics/Collider.h"

namespace foundation::SceneObjectOps {

Bounds GetBounds(const SceneObject& object) {
    // Starts empty and not as a point, or the origin would count: a collider from 2 to 4 would
    // give 0 to 4.
    Bounds bounds;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        bounds.Include(collider->WorldCentre() - collider->WorldExtents());
        bounds.Include(collider->WorldCentre() + collider->WorldExtents());
    }
    return bounds.IsEmpty() ? Bounds::Around(Vec3(0), Vec3(0)) : bounds;
}

}  // namespace foundation::SceneObjectOps
