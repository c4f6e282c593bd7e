#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "foundation/pool/ISceneObjectPool.h"

namespace gameplay {

/// A pooled particle effect that gives itself back when it has played.
class AutoReturnedParticle final : public Component {
public:
    struct Settings {
        Ref<ParticleSystem> Particle;
        /// The template that it comes from.
        Template SelfReference;
    };
    explicit AutoReturnedParticle(const Settings& settings) : _settings(settings) {}

    void Play();

private:
    void Inject(Container& container) override;
    Task ReturnWhenPlayed();

    Settings _settings;
    Ref<ISceneObjectPool> _sceneObjectPool;
};

}  // namespace gameplay
