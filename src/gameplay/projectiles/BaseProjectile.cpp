/*
 * Carries a shot from Setup through its flight to its end. Setup stores the stats and starts the
 * Fly routine, which moves the object frame by frame. Running out of time and touching something
 * solid both lead to EndFlight, where the flying flag lets just one of them through to
 * OnFlightEnded. Subclasses deal their damage there and call Arrive, which hands the shot back to
 * its owner.
 */
#include "gameplay/projectiles/BaseProjectile.h"

#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "foundation/effects/PlayEffect.h"
#include "gameplay/health/Health.h"

namespace gameplay {

void BaseProjectile::Inject(Container& container) {
    _audioPlayer3D = container.Resolve<AudioService>().Player3D();
    _scenePool = container.Resolve<ISceneObjectPool>();
    _pauseService = container.Resolve<PauseService>();
    _pauseService->Register(this);
    _isPaused = _pauseService->IsPaused();
}

void BaseProjectile::Setup(const Vec3& targetPos, std::function<void()> arrivedCallback, PropertyGroup& propertyGroup,
                           const SceneObject& projectileParent, LayerMask targetLayerMask,
                           DamageDealerType damageDealerType) {
    _targetPos = targetPos;
    _arrivedCallback = std::move(arrivedCallback);
    _propertyGroup = propertyGroup;
    Object().SetPositionAndRotation(projectileParent.Position(), projectileParent.Rotation());
    _muzzle = projectileParent;
    _audioPlayer3D->Play(_baseSettings.LaunchAudioData, Object());
    _speed = propertyGroup.Get(PropertyId::Speed, 1.f);
    _damage = propertyGroup.Get<float>(PropertyId::Damage);
    _radius = propertyGroup.Get(PropertyId::ProjectileExplosionRadius, 1.f);
    _targetLayerMask = targetLayerMask;
    _damageDealerType = damageDealerType;
    // A pooled shot may still carry both flags from its last use.
    _isDeactivated = _isFlying = false;
    OnSetupEnded();
}

std::function<void()> BaseProjectile::ReturnUnder(const Template& source) {
    // The callback holds its own copy of the template but only a bare pointer to the projectile,
    // which must outlive it.
    return [this, source] { _scenePool->Return(*this, source); };
}

void BaseProjectile::SetPaused(bool isPaused) {
    _isPaused = _isDeactivated = isPaused;
}

void BaseProjectile::OnSetupEnded() {
    if (!Object().IsActive()) return;
    _flyRoutine.Cancel();
    // Set before the routine starts, because a flight that ends inside StartRoutine would
    // otherwise be turned away by EndFlight.
    _isFlying = true;
    _isDeactivated = false;
    // A flight of no length ends inside this call, and its end may start the next one.
    const TaskHandle flight = StartRoutine(Fly());
    // Storing a finished handle here could overwrite that of the newer flight, which EndFlight
    // could then no longer cancel.
    if (flight.IsRunning()) _flyRoutine = flight;
}

Task BaseProjectile::Fly() {
    const Vec3 start = Object().Position();
    // A distance of 30 at speed 15 takes 2 seconds, or 15 seconds if the speed is a duration. A
    // speed of zero or less skips the division and arrives at once.
    const float duration =
        _baseSettings.IsSpeedInSeconds || _speed <= 0 ? _speed : glm::distance(start, _targetPos) / _speed;
    // A pause keeps the loop alive even when the time is up, so no flight ends during one. The
    // division by the duration is reached only while elapsed is below it, hence never with zero.
    for (float elapsed = 0; elapsed < duration || _isPaused;) {
        if (!_isPaused) {
            OnFlightUpdate(start, _targetPos, elapsed / duration);
            elapsed += Time::DeltaTime();
        }
        co_await NextFrame();
    }
    // The last update left it a frame's travel short, which at a low frame rate is more than a small blast covers.
    OnFlightUpdate(start, _targetPos, 1);
    // Must stay the last step: EndFlight cancels this routine, and the arrival may already have
    // launched the shot again.
    EndFlight(false);
}

void BaseProjectile::OnFlightUpdate(const Vec3& startPosition, const Vec3& targetPos, float normalizedFlightDuration) {
    const Vec3 position = PointOfFlight(startPosition, targetPos, normalizedFlightDuration);
    // Turned before it is moved, while the new point still lies ahead. At fraction 0 there is no
    // travel to look along, so the muzzle's rotation stays.
    if (normalizedFlightDuration != 0) Object().LookAt(position);
    Object().SetPosition(position);
}

void BaseProjectile::OnFlightEnded(bool, Collider*) {
    _audioPlayer3D->Play(_baseSettings.AudioData, Object());
    PlayEffect(*_scenePool, _baseSettings.ExplosionEffect, Object().Position());
}

void BaseProjectile::OnTriggerEnter(Collider& other) {
    // Trigger volumes do not end a flight, so two shots with trigger colliders pass through each
    // other.
    if (!other.IsTrigger()) OnContact(other);
}

Vec3 BaseProjectile::PointOfFlight(const Vec3& startPosition, const Vec3& targetPos,
                                   float normalizedFlightDuration) const {
    const float height = _baseSettings.YAxisTrajectoryMultiplier.Evaluate(normalizedFlightDuration);
    // The curve's value is added, not multiplied: halfway between heights 0 and 4, a value of 3
    // gives 5.
    return Lerp(startPosition, targetPos, normalizedFlightDuration) + Axis::Up * height;
}

void BaseProjectile::EndFlight(bool withCollision, Collider* other) {
    // Cleared before OnFlightEnded, so a second contact does nothing, and a flight started from
    // there keeps its own flag.
    if (!std::exchange(_isFlying, false)) return;
    _flyRoutine.Cancel();
    OnFlightEnded(withCollision, other);
}

void BaseProjectile::Arrive() {
    // Emptied before the call, because the callback may set the shot up again with a new one.
    if (const auto callback = std::exchange(_arrivedCallback, nullptr)) callback();
}

void BaseProjectile::DamageAround(const Vec3& centre, float radius, std::span<Collider*> buffer) {
    for (const Collider* target : Physics::OverlapSphere(centre, radius, _targetLayerMask, buffer)) {
        // Asked again for each target, since the damage to one may deactivate this shot; the rest
        // are then spared.
        if (_isDeactivated) return;
        if (Health* health = target->Object().Get<Health>()) health->ApplyDamage(_damage, _damageDealerType);
    }
}

}  // namespace gameplay
