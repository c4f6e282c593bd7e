#pragma once

#include "engine/math/Curve.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Template.h"
#include "foundation/pause/PauseService.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/health/DamageDealerType.h"
#include "kit/audio/AudioPlayer3D.h"
#include "model/entity/PropertyGroup.h"

namespace gameplay {

/// A pooled shot that flies from its muzzle to a point. To end its flight earlier, on what it touches, give its object
/// a trigger collider and a kinematic Rigidbody. What the end does is each kind's own.
class BaseProjectile : public Component, public IPauseHandler, public ITriggerListener, public ICollisionListener {
public:
    struct Settings {
        /// Height added to the straight flight, over the fraction of the flight; empty for none.
        Curve YAxisTrajectoryMultiplier;
        /// The impact sound.
        const kit::AudioData* AudioData = nullptr;
        /// The group's Speed is the flight's duration instead of units per second.
        bool IsSpeedInSeconds = false;
        /// A particle effect for the impact; may be empty.
        Template ExplosionEffect;
        /// Heard as it sets off, for a gun without a sound of its own.
        const kit::AudioData* LaunchAudioData = nullptr;
    };
    explicit BaseProjectile(Settings settings) : _baseSettings(std::move(settings)) {}

    /// Places it at `projectileParent` and sends it off. The owner switches it on first, and returns it to the pool in
    /// `arrivedCallback`, which comes at most once.
    void Setup(const Vec3& targetPos, std::function<void()> arrivedCallback, PropertyGroup& propertyGroup,
               const SceneObject& projectileParent, LayerMask targetLayerMask, DamageDealerType damageDealerType);
    /// An arrival callback for an owner that only wants it back in the pool.
    std::function<void()> ReturnUnder(const Template& source);
    /// It flies on, but deals no more damage.
    void Deactivate() { _isDeactivated = true; }
    bool IsDeactivated() const { return _isDeactivated; }
    void SetPaused(bool isPaused) override;

protected:
    /// Starts the flight, or starts it anew from where the projectile is.
    virtual void OnSetupEnded();
    /// Ends with EndFlight.
    virtual Task Fly();
    virtual void OnFlightUpdate(const Vec3& startPosition, const Vec3& targetPos, float normalizedFlightDuration);
    /// Comes once for each flight. The base plays the impact; a subclass deals the damage and calls Arrive.
    virtual void OnFlightEnded(bool withCollision, Collider* other);
    /// It has touched a solid collider. The base ends the flight.
    virtual void OnContact(Collider& other) { EndFlight(true, &other); }

    void Inject(Container& container) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnContact(*collision.Other); }

    /// The point on the straight way, lifted by the trajectory's curve.
    Vec3 PointOfFlight(const Vec3& startPosition, const Vec3& targetPos, float normalizedFlightDuration) const;
    /// Stops the flight and calls OnFlightEnded; does nothing when no flight is under way.
    void EndFlight(bool withCollision, Collider* other = nullptr);
    /// Tells the owner that the projectile is done, unless it has been told.
    void Arrive();
    /// Deals Damage to every health on the target layers within the radius, as many as `buffer` holds.
    void DamageAround(const Vec3& centre, float radius, std::span<Collider*> buffer);

    Settings _baseSettings;
    /// Read in every step of the flight, so a subclass may move it.
    Vec3 _targetPos{0};
    /// Empty once the entity of whoever fired is gone.
    Ref<PropertyGroup> _propertyGroup;
    /// What it was fired from.
    Ref<const SceneObject> _muzzle;
    float _damage = 0;
    float _radius = 1;
    float _speed = 1;
    LayerMask _targetLayerMask;
    DamageDealerType _damageDealerType = DamageDealerType::None;
    bool _isDeactivated = false;
    bool _isPaused = false;
    Ref<PauseService> _pauseService;
    Ref<ISceneObjectPool> _scenePool;
    Ref<AudioPlayer3D> _audioPlayer3D;
    /// For a looping sound of a subclass.
    Ref<IPlayer3DAgent> _workPlayer3DAgent;

private:
    std::function<void()> _arrivedCallback;
    TaskHandle _flyRoutine;
    bool _isFlying = false;
};

}  // namespace gameplay
