#pragma once

#include "foundation/pool/ISceneObjectPool.h"

namespace foundation {

/// Returns the pooled particle effect on its object once it has stopped, or is switched off with its parent.
class ParticleSystemCallback final : public Component {
public:
    /// Called each time that the effect is taken from the pool.
    void SetupTemplate(const Template& source) { _template = source; }
    void SetPool(ISceneObjectPool& pool) { _sceneObjectPool = pool; }

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnDisable() override { ReturnToPool(); }
    void ReturnToPool();

    Ref<ISceneObjectPool> _sceneObjectPool;
    Template _template;
};

}  // namespace foundation
