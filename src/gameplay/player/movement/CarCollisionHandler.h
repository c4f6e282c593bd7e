#pragma once

#include "engine/physics/Listeners.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

/// Slows down and shoves away the other car in a crash. Both cars carry one, so each acts on the other.
class CarCollisionHandler final : public Component, public ICollisionListener {
public:
    struct Settings {
        Ref<PBMovementCore> MovementCore;
        /// The layers of the cars that it acts on.
        LayerMask CarLayers{Layers::Player, Layers::Enemy};
        Template HitParticleSystem;
    };
    explicit CarCollisionHandler(const Settings& settings) : _settings(settings) {}

private:
    void Inject(Container& container) override;
    void OnCollisionEnter(const Collision& collision) override;

    Settings _settings;
    Ref<ISceneObjectPool> _sceneObjectPool;
};

}  // namespace gameplay
