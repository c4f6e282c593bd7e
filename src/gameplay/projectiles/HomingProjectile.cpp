/*
 * Chases a target in a coroutine and explodes when the time runs out or something solid is
 * touched. Outside a pause a touch ends the flight at once; during one it only leaves a mark that
 * the loop acts on afterwards. Both ways meet in OnFlightEnded.
 */
#include "gameplay/projectiles/HomingProjectile.h"

#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "foundation/effects/PlayEffect.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

constexpr size_t MaxTargets = 10;

}  // namespace

void HomingProjectile::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
    _scenePool = container.Resolve<ISceneObjectPool>();
}

void HomingProjectile::Setup(SceneObject& target, std::function<void()> arrivedCallback,
                             const PropertyGroup& propertyGroup, const SceneObject& parent, LayerMask attackLayer) {
    _target = target;
    _arrivedCallback = std::move(arrivedCallback);
    _attackLayer = attackLayer;
    _pursuitTime = propertyGroup.Get<float>(PropertyId::ProjectileActivityDuration);
    _flightSpeed = propertyGroup.Get<float>(PropertyId::Speed);
    _radius = propertyGroup.Get<float>(PropertyId::ProjectileExplosionRadius);
    _damage = propertyGroup.Get<float>(PropertyId::Damage);
    // Must be cleared before the flight starts, or a touch from the last use would end this one at
    // once.
    _wasTouched = false;
    Object().SetPosition(parent.Position());
    _flight.Restart(Fly());
}

Task HomingProjectile::Fly() {
    for (float elapsed = 0; _pauseService->IsPaused() || (elapsed < _pursuitTime && !_wasTouched);) {
        const float deltaTime = _pauseService->DeltaTime();
        // Once the target is gone, the shot flies straight on along its last heading.
        if (_target) Object().LookAt(_target->Position());
        Object().SetPosition(Object().Position() + Object().Forward() * (_flightSpeed * deltaTime));
        elapsed += deltaTime;
        co_await NextFrame();
    }
    OnFlightEnded();
}

void HomingProjectile::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger()) OnContact();
}

void HomingProjectile::OnContact() {
    _wasTouched = true;
    // A touch after the explosion finds no running flight and is ignored.
    if (_flight.IsRunning() && !_pauseService->IsPaused()) OnFlightEnded();
}

void HomingProjectile::OnFlightEnded() {
    // Cancelled ahead of the damage, so that a contact it brings about cannot set off a second
    // explosion.
    _flight.Cancel();
    std::array<Collider*, MaxTargets> targets;
    DamageAll(Physics::OverlapSphere(Object().Position(), _radius, _attackLayer, targets), _damage,
              DamageDealerType::Enemy);
    PlayEffect(*_scenePool, _settings.ExplosionParticleTemplate, Object().Position());
    // The member is emptied first, as the callback may lead to a new Setup that fills it again.
    if (const auto callback = std::exchange(_arrivedCallback, nullptr)) callback();
}

}  // namespace gameplay
