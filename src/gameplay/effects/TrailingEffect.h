#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "foundation/pool/ISceneObjectPool.h"

namespace gameplay {

/// Carries a pooled, looping particle effect along with its object. When the object is switched off the effect stays
/// behind and fades out, as a rocket's smoke does after the blast.
class TrailingEffect final : public Component {
public:
    explicit TrailingEffect(Template effect) : _template(effect) {}

private:
    void Inject(Container& container) override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Template _template;
    Ref<ISceneObjectPool> _scenePool;
    Ref<ParticleSystem> _effect;
};

}  // namespace gameplay
