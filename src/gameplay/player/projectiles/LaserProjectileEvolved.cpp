/*
 * At the end of the flight a coroutine moves the object back to the point it was fired from and
 * closes a ring of pooled rays around it. Radius and turn both follow from the share of time left,
 * so one number drives the whole cage. Damage ticks are counted in `_attacksAmount`, which setup
 * resets for each shot. The rays stay in `_rays` between shots, so setup has to hide them before
 * the next flight.
 */
#include "gameplay/player/projectiles/LaserProjectileEvolved.h"

#include "engine/physics/Physics.h"
#include "foundation/math/MathExt.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

constexpr size_t RayCount = 8;
constexpr float EdgeWidth = 1;
constexpr int MaxTargets = 20;
/// An overlap keeps the nearest, so it must hold a whole horde for those at the edge to be among them.
constexpr size_t MaxInside = 256;

}  // namespace

void LaserProjectileEvolved::OnSetupEnded() {
    _attacksAmount = 0;
    // Read before the base setup, as the cage is raised here later and not at the point of impact.
    _startPosition = Object().Position();
    ShowCage(false);
    BaseProjectile::OnSetupEnded();
}

void LaserProjectileEvolved::OnFlightEnded(bool withCollision, Collider* other) {
    BaseProjectile::OnFlightEnded(withCollision, other);
    StartRoutine(ActivateLaserCage());
}

Task LaserProjectileEvolved::ActivateLaserCage() {
    // Whoever fired may have died during the flight.
    if (!_propertyGroup) co_return Arrive();
    const float duration = _propertyGroup->Get<float>(PropertyId::ProjectileActivityDuration);
    const float frequency = _propertyGroup->Get<float>(PropertyId::ProjectilePersistentDamageFrequency);
    const float startRadius = _propertyGroup->Get<float>(PropertyId::CastRadius);
    SpawnRays();
    Object().SetPositionAndRotation(_startPosition, NoRotation);
    ShowCage(true);

    for (float elapsed = 0; elapsed <= duration;) {
        // Falls from 1 to 0. With a duration of 4 and a start radius of 8, one second in gives
        // 0.75 and a radius of 6.
        const float left = 1 - InverseLerp(0, duration, elapsed);
        SetRaysPosition(left * startRadius, left);
        elapsed += _pauseService->DeltaTime();
        if (!_isPaused) ApplyDamage(elapsed, frequency, left * startRadius);
        co_await NextFrame();
    }
    Arrive();
}

void LaserProjectileEvolved::SpawnRays() {
    // Tops the list up to the full count, so a later shot finds its rays there and fetches none.
    while (_rays.size() < RayCount) {
        SceneObject& ray = _scenePool->Get(_settings.LaserTemplate);
        ray.SetParent(&Object(), false);
        _rays.emplace_back(ray);
    }
}

void LaserProjectileEvolved::ShowCage(bool isShown) {
    for (const Ref<SceneObject>& ray : _rays) ray->SetActive(isShown);
    if (_settings.Ring) _settings.Ring->SetActive(isShown);
}

void LaserProjectileEvolved::SetRaysPosition(float radius, float normDuration) {
    for (size_t i = 0; i < _rays.size(); ++i) {
        // Spreads the rays evenly and turns them together: at half time ray 2 of 8 gets 0.25 + 0.5
        // = 0.75.
        const float turn = static_cast<float>(i) / RayCount + normDuration;
        _rays[i]->SetPosition(MathExt::GetPointOnRing(Object().Position(), radius, turn));
    }
    if (_settings.Ring) _settings.Ring->SetLocalScale(radius);
}

void LaserProjectileEvolved::ApplyDamage(float currentDuration, float frequency, float radius) {
    // Despite its name the frequency is the time between ticks. With 0.5, the first tick comes as
    // soon as any time has passed and the second once 0.5 is exceeded. A call makes one tick at
    // most, so ticks missed in a long frame are made up in the following ones.
    if (static_cast<float>(_attacksAmount) >= std::ceil(currentDuration / frequency)) return;
    ++_attacksAmount;

    const Vec3 centre = Object().Position();
    std::array<Collider*, MaxInside> inside;
    int hits = 0;
    for (const Collider* target : Physics::OverlapSphere(centre, radius, _targetLayerMask, inside)) {
        Health* const health = target->Object().Get<Health>();
        // With a radius of 6, a target 4.5 from the centre is spared and one at 5.2 is hit. One
        // whose centre lies outside gives a negative difference and is hit too.
        if (!health || radius - glm::distance(centre, target->Object().Position()) > EdgeWidth) continue;
        health->ApplyDamage(_damage, _damageDealerType);
        // Targets skipped above don't count towards the limit.
        if (++hits == MaxTargets) return;
    }
}

}  // namespace gameplay
