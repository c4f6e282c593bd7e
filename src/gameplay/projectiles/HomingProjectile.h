#pragma once

#include "engine/physics/Listeners.h"
#include "foundation/pause/PauseService.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "model/entity/PropertyGroup.h"

namespace gameplay {

/// An enemy's pooled shot that chases its target for a limited time and then explodes. With a trigger collider and a
/// kinematic Rigidbody it also explodes on what it touches.
class HomingProjectile final : public Component, public ITriggerListener, public ICollisionListener {
public:
    struct Settings {
        /// May be empty.
        Template ExplosionParticleTemplate;
    };
    explicit HomingProjectile(const Settings& settings) : _settings(settings) {}

    /// The owner switches it on first, and returns it to the pool in `arrivedCallback`, which comes at most once.
    void Setup(SceneObject& target, std::function<void()> arrivedCallback, const PropertyGroup& propertyGroup,
               const SceneObject& parent, LayerMask attackLayer);

private:
    void Inject(Container& container) override;
    void OnDisable() override { _flight.Cancel(); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision&) override { OnContact(); }

    Task Fly();
    void OnContact();
    void OnFlightEnded();

    Settings _settings;
    Ref<PauseService> _pauseService;
    Ref<ISceneObjectPool> _scenePool;
    Ref<SceneObject> _target;
    std::function<void()> _arrivedCallback;
    LayerMask _attackLayer;
    float _pursuitTime = 0;
    float _flightSpeed = 0;
    float _radius = 0;
    float _damage = 0;
    /// A touch during a pause explodes when the game goes on.
    bool _wasTouched = false;
    TaskScope _flight{this};
};

}  // namespace gameplay
