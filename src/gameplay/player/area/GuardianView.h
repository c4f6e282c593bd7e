#pragma once

#include "engine/physics/Listeners.h"
#include "foundation/pool/ISceneObjectPool.h"

namespace gameplay {

/// One orbiting blade: damages what it touches and disarms enemy bullets.
class GuardianView final : public Component, public ITriggerListener {
public:
    /// The effect may be empty.
    explicit GuardianView(Template hitEffect) : _hitEffect(hitEffect) {}

    void SetSpecs(float damage) { _damage = damage; }
    void SetPaused(bool isPaused) { _isPaused = isPaused; }

private:
    void Inject(Container& container) override;
    void OnTriggerEnter(Collider& other) override;

    Template _hitEffect;
    Ref<ISceneObjectPool> _scenePool;
    float _damage = 0;
    bool _isPaused = false;
};

}  // namespace gameplay
