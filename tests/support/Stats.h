#pragma once

#include "gameplay/health/Health.h"
#include "model/entity/Entity.h"

namespace app {

inline float LostHealth(const Health& health) {
    return health.MaxHealth() - health.CurrentHealth();
}

/// Raises the group that an evolution depends on to the level that it asks for.
inline void Fulfil(Entity& entity, const ActivationDependency& need) {
    PropertyGroup& group = entity.GetPropertyGroup(need.DependedFrom);
    group.TrySetLevel(need.NeedMaxLvl ? group.MaxLevel() : need.SpecificLvl);
}

}  // namespace app
