#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "foundation/pool/ISceneObjectPool.h"

namespace foundation {

/// How an effect stands at its point.
struct EffectPlacement {
    Quat Rotation = NoRotation;
    /// The size in the world; without it, the template's own.
    std::optional<float> Scale;
    /// The effect moves with this object, and ends when that is switched off.
    SceneObject* Parent = nullptr;
};

/// Plays a pooled effect at a point; it goes back to the pool by itself when it stops. The template's root holds a
/// ParticleSystem. An empty template plays nothing and gives null. The result is good until the effect stops.
ParticleSystem* PlayEffect(ISceneObjectPool& pool, const Template& effect, const Vec3& position,
                           const EffectPlacement& placement = {});

}  // namespace foundation
