/*
 * Readies a behaviour for a new fight and gives derived ones their lookups and measurements.
 */
#include "gameplay/enemies/boss/ai/UAIBehaviour.h"

#include "foundation/math/VectorOps.h"
#include "model/entity/Entity.h"

namespace gameplay {

void UAIBehaviour::Initialize(IUAIAgent& agent) {
    _agent = agent;
    // The last fight may have ended in the middle of an attack or a pause, so both flags are put
    // back.
    _canBeInterrupt = true;
    _isPaused = false;
}

PropertyGroup& UAIBehaviour::GroupOf(PropertyGroupId id) const {
    return Context().Get<Entity>(UAIContext::PropId::SelfEntity).GetPropertyGroup(id);
}

// Height counts here, unlike in LevelWayTo.
float UAIBehaviour::DistanceToEnemy(const UAIContext& context) const {
    return glm::distance(context.Get<SceneObject>(UAIContext::PropId::EnemyTransform).Position(), Object().Position());
}

Vec3 UAIBehaviour::LevelWayTo(const Vec3& point) const {
    return VectorOps::WithY(point - Object().Position(), 0);
}

}  // namespace gameplay
