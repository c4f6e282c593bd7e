/*
 * A spot is put on its target, damages what is around it on a timer and arrives when its lifetime
 * runs out, however its flights go. The shared setup starts only the lifetime; the subclasses then
 * call the base setup to begin a flight, and `Fly` starts the damage. The wandering laser begins a
 * new flight whenever one ends, while the evolved one leaves it at the first.
 */
#include "gameplay/player/projectiles/LaserSpots.h"

#include "engine/core/Random.h"

namespace gameplay {
namespace {

constexpr size_t MaxTargets = 10;

}  // namespace

void LaserSpot::OnSetupEnded() {
    _projectilePersistentDamageFrequency = _propertyGroup->Get<float>(PropertyId::ProjectilePersistentDamageFrequency);
    Object().SetPositionAndRotation(_targetPos, NoRotation);
    if (_settings.Area) _settings.Area->SetLocalScale(2 * _radius);
    // Has to come before the lifetime starts, or it would stop that as well.
    StopRoutines();
    StartRoutine(CheckLifeTime(_propertyGroup->Get<float>(PropertyId::ProjectileActivityDuration)));
}

Task LaserSpot::Fly() {
    _collideRoutine.Restart(CheckCollide());
    co_await BaseProjectile::Fly();
}

void LaserSpot::OnLateUpdate() {
    if (_settings.MuzzleBeam && _muzzle) _settings.MuzzleBeam->SetPoints({_muzzle->Position(), Object().Position()});
}

Task LaserSpot::CheckCollide() {
    std::array<Collider*, MaxTargets> targets;
    while (true) {
        // Damages before the first wait, so every flight opens with a tick.
        DamageAround(Object().Position(), _radius, targets);
        co_await Delay(_projectilePersistentDamageFrequency);
    }
}

Task LaserSpot::CheckLifeTime(float activityDuration) {
    co_await Delay(activityDuration);
    _collideRoutine.Cancel();
    StopRoutines();
    Arrive();
}

void LaserProjectile::OnSetupEnded() {
    _longestStep = _propertyGroup->Get<float>(PropertyId::CastRadius);
    // Steps of no length would follow one another without end.
    if (_longestStep <= 0 || _speed <= 0) throw std::out_of_range("A wandering laser needs a reach and a speed");
    LaserSpot::OnSetupEnded();
    TakeStep();
}

void LaserProjectile::TakeStep() {
    Object().SetPosition(_targetPos);
    // The reach limits each axis and not the length: with 3, a diagonal step can be about 4.24
    // long. Height is kept.
    _targetPos.x += Random::Range(-1.f, 1.f) * _longestStep;
    _targetPos.z += Random::Range(-1.f, 1.f) * _longestStep;
    BaseProjectile::OnSetupEnded();
}

void EvolvedLaserProjectile::OnSetupEnded() {
    LaserSpot::OnSetupEnded();
    BaseProjectile::OnSetupEnded();
}

}  // namespace gameplay
