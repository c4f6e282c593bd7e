/*
 * Fires volleys of pooled projectiles. Enter starts Aim, which renews _targetPos every frame, and
 * OnAttackAnimation starts Volley beside it, so each shot uses the newest target. Fire records
 * every projectile in _flights together with its template and warning zone; OnArrived takes the
 * record out and returns both to the pool. OnDisable does the same for all that are still in the
 * air.
 */
#include "gameplay/enemies/boss/behaviours/RangeAttackBehaviour.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "foundation/math/VectorOps.h"
#include "foundation/objects/PhysicsBodyOps.h"
#include "gameplay/effects/WarningZone.h"
#include "gameplay/enemies/movement/IMovementController.h"
#include "gameplay/projectiles/BaseProjectile.h"
#include "gameplay/projectiles/HomingProjectile.h"

namespace gameplay {

void RangeAttackBehaviour::Inject(Container& container) {
    AttackBehaviour::Inject(container);
    _pool = container.Resolve<ISceneObjectPool>();
}

void RangeAttackBehaviour::OnDisable() {
    // The list is emptied before anything is returned, so an arrival reported meanwhile finds no
    // record and nothing goes back twice.
    for (const Flight& flight : std::exchange(_flights, {})) Return(flight);
}

void RangeAttackBehaviour::Enter() {
    BeginAttack();
    StartRoutine(Aim());
}

void RangeAttackBehaviour::OnAttackAnimation() {
    if (CanBeInterrupt()) return;
    OnAnimAttackStarted.Raise();
    StartRoutine(Volley());
}

Task RangeAttackBehaviour::Aim() {
    while (true) {
        _targetPos = SelectTarget();
        if (_settings.LookAtTarget) Object().Require<IMovementController>().Look(LevelWayTo(_targetPos));
        co_await NextFrame();
        co_await WaitWhile([this] { return IsPaused(); });
    }
}

Task RangeAttackBehaviour::Volley() {
    const float amount = Value(PropertyId::MaxAmount);
    // The delay comes before every shot, the first included. An amount of 0 fires nothing and
    // finishes the attack at once.
    for (_projectileSpawned = 0; static_cast<float>(_projectileSpawned) < amount; ++_projectileSpawned) {
        co_await Delay(Value(PropertyId::Delay));
        co_await WaitWhile([this] { return IsPaused(); });
        Fire(static_cast<float>(_projectileSpawned) / amount);
        Shot.Raise();
    }
    FinishAttack();
}

Vec3 RangeAttackBehaviour::SelectTarget() const {
    switch (_settings.TargetSelection) {
        case TargetSelectionType::EnemyPos: return EnemyTransform().Position();
        case TargetSelectionType::PredictEnemyPos:
            // Duration serves as the lead time: at 0.5 the shot is aimed at where the car would be
            // half a second later.
            return PhysicsBodyOps::LinearPredictPosition(Context().Get<Rigidbody>(UAIContext::PropId::EnemyRigidbody),
                                                         Value(PropertyId::Duration));
        case TargetSelectionType::DistributeRandomAround:
            return Object().Position() +
                   VectorOps::WithY(Random::InsideUnitSphere(), 0) * Group().Get<Vec2>(PropertyId::CastRadius).y;
        case TargetSelectionType::SelfPosition: return Object().Position();
    }
    throw std::out_of_range("Unknown target selection");
}

Vec3 RangeAttackBehaviour::GetModifiedTarget(float share) const {
    if (_settings.Spreading == ProjectileSpreadingType::Default) return _targetPos;

    // The fan opens about the vertical, so that every shot from a high muzzle still lands on the ground.
    const Vec3 muzzle = _settings.ProjectileStart->Position();
    // Volley passes index / amount as the share. Four shots with a ScatterAngle of 40 get 0, 0.25,
    // 0.5 and 0.75, and so turn by -20, -10, 0 and 10: the fan starts at one edge and stops a step
    // short of the other.
    return muzzle + AngleAxis(_settings.ScatterAngle * (share - 0.5f), Axis::Up) * (_targetPos - muzzle);
}

void RangeAttackBehaviour::Fire(float share) {
    // Kept with the flight, because the projectile must go back under the template it was taken
    // with, even if the property changes meanwhile.
    const auto source = Group().Get<Template>(PropertyId::Template);
    SceneObject& projectile = _pool->Get(source);
    auto* const straight = projectile.Get<BaseProjectile>();
    auto* const homing = projectile.Get<HomingProjectile>();
    if (!straight && !homing) {
        // Returned before the throw, since it is not in _flights yet and nothing else would give
        // it back.
        _pool->Return(projectile, source);
        throw std::logic_error(fmt::format("The projectile's template '{}' is not correct", source.Name()));
    }

    const SceneObject& muzzle = *_settings.ProjectileStart;
    const auto arrived = [self = Ref(this), shot = Ref(projectile)] {
        // The projectile may outlast this behaviour, so the reference is checked before use.
        if (self) self->OnArrived(shot);
    };
    projectile.SetPositionAndRotation(muzzle.Position(), muzzle.Rotation());
    projectile.SetActive(true);
    // Recorded before Setup, so that even an arrival reported from within Setup finds its record.
    _flights.push_back({.Projectile = projectile, .Source = source});
    // Homing shots follow the car itself, so they get neither a spread nor a warning zone. A
    // projectile with both components is treated as straight.
    if (!straight) return homing->Setup(EnemyTransform(), arrived, Group(), muzzle, _attack.AttackLayer);

    const Vec3 target = GetModifiedTarget(share);
    if (_settings.WarningZoneTemplate) {
        _flights.back().Warning = ShowWarningZone(*_pool, _settings.WarningZoneTemplate, target,
                                                  Value(PropertyId::ProjectileExplosionRadius));
    }
    straight->Setup(target, arrived, Group(), muzzle, _attack.AttackLayer, DamageDealerType::Enemy);
}

void RangeAttackBehaviour::OnArrived(const Ref<SceneObject>& projectile) {
    const auto found = std::ranges::find(_flights, projectile, &Flight::Projectile);
    if (found == _flights.end()) return;
    // Copied because erase invalidates the iterator, and the record must be gone before the pool
    // gets the objects.
    const Flight flight = *found;
    _flights.erase(found);
    Return(flight);
}

void RangeAttackBehaviour::Return(const Flight& flight) {
    // On scene unload the pool may be gone before the boss, and then there is nowhere to return
    // to.
    if (!_pool) return;
    if (flight.Projectile) _pool->Return(*flight.Projectile, flight.Source);
    if (flight.Warning) _pool->Return(*flight.Warning, _settings.WarningZoneTemplate);
}

}  // namespace gameplay
