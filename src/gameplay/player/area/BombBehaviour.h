#pragma once

#include "engine/physics/Collider.h"
#include "foundation/pause/PauseService.h"
#include "foundation/pool/ISceneObjectPool.h"

namespace gameplay {

/// A proximity mine. Once triggered it burns its fuse, pulls in what is near for a while, and explodes.
class BombBehaviour final : public Component {
public:
    struct Settings {
        /// Sized for a diameter of 1; may be empty.
        Template ExplosionParticle;
        /// Sized for a radius of 1; may be empty.
        Template VacuumParticle;
    };
    struct Charge {
        float TriggerRadius = 0;
        float ExplosiveRadius = 0;
        float Damage = 0;
        float VacuumDuration = 0;
        LayerMask TargetLayers;
    };
    explicit BombBehaviour(const Settings& settings) : _settings(settings) {}

    /// Arms it where it lies, switched on. `destroyCallback` comes after the explosion.
    void Setup(const Charge& charge, std::function<void()> destroyCallback);

    Event<> Triggered;

private:
    static constexpr size_t MaxTargets = 20;

    void Inject(Container& container) override;

    Task ActivateBomb();
    Task VacuumLogic();
    void Explode();
    /// Good until the next query.
    std::span<Collider*> TargetsWithin(float radius);

    Settings _settings;
    Charge _charge;
    std::function<void()> _destroyCallback;
    std::array<Collider*, MaxTargets> _targets{};
    Ref<PauseService> _pauseService;
    Ref<ISceneObjectPool> _scenePool;
};

}  // namespace gameplay
