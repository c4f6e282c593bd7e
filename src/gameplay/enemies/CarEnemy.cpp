/*
 * Drives an enemy car with one coroutine that runs while the car is enabled. In each unpaused
 * frame with a target it turns the turret, asks ChooseCourse for a way to go and hands that way,
 * flattened and normalised, to the movement core. A close obstacle decides the course first, then
 * the distance to the player, then the player's speed.
 */
#include "gameplay/enemies/CarEnemy.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/health/CollidingDamageDealer.h"
#include "gameplay/player/abilities/AbilityBase.h"
#include "gameplay/player/movement/PBMovementCore.h"
#include "gameplay/run/props/NonDestructibleObject.h"

namespace gameplay {
namespace {

constexpr float ObstacleRadius = 2.5f;
constexpr size_t MaxObstacles = 2;
/// A player at this share of the top speed, or below, is circled.
constexpr float SlowSpeedRatio = 0.2f;
/// How many degrees further along the circle the destination lies.
constexpr float CirclingLead = 20;

float RandomSign() {
    return Random::Range(0, 2) == 0 ? -1 : 1;
}

}  // namespace

void CarEnemy::Inject(Container& container) {
    BaseEnemy::Inject(container);
    _container = container;
    // Drawn at injection and not in Setup, so the car keeps its corner: with a radius of 5, x and
    // z are each 5 or -5, about 7.07 from the player.
    _destinationMultiplier = Vec3{RandomSign(), 0, RandomSign()} * _settings.PursuitCircleRadius;
}

void CarEnemy::Setup(const Vec3& spawnPos, SceneObject& target, const EntityConfig& config,
                     const InteractiveObjectConfig* intObjectConfig, InteractiveObjectsSpawner& intObjectSpawner,
                     int entityInitialLevel) {
    BaseEnemy::Setup(spawnPos, target, config, intObjectConfig, intObjectSpawner, entityInitialLevel);
    if (_settings.Gun) _settings.Gun->InitializePropertyGroup(GetEntity());
    _settings.Ram->InitializePropertyGroup(GetEntity());
    MovementCore().InitializePropertyGroup(GetEntity());
    TurnTurret();
}

void CarEnemy::SetPaused(bool isPaused) {
    BaseEnemy::SetPaused(isPaused);
    MovementCore().SetPaused(isPaused);
}

PBMovementCore& CarEnemy::MovementCore() const {
    return *_settings.MovementCore;
}

void CarEnemy::OnEnable() {
    BaseEnemy::OnEnable();
    _following.Restart(Follow());
    // The target must be set before the car is enabled; without one this stays null, and
    // IsPlayerSlow then answers true.
    _playerMovement = _target ? _target->Get<PBMovementCore>() : nullptr;
}

void CarEnemy::OnDisable() {
    _following.Cancel();
    BaseEnemy::OnDisable();
}

void CarEnemy::OnDied(DamageDealerType killedBy) {
    SceneObject& explosion = _container->InstantiateInactive(_settings.FireParticleSystem);
    explosion.SetPositionAndRotation(Object().Position(), Euler(-90, 0, 0));
    explosion.SetActive(true);
    BaseEnemy::OnDied(killedBy);
}

Task CarEnemy::Follow() {
    while (true) {
        // The wait comes first, so that the continue below cannot spin without giving up the
        // frame.
        co_await NextFrame();
        if (IsPaused() || !_target) continue;
        TurnTurret();
        if (const auto course = ChooseCourse()) MovementCore().SetInput(Normalized(VectorOps::To2(*course)), 0);
    }
}

void CarEnemy::TurnTurret() {
    if (!_settings.RotatableObj) return;
    const Vec3 position = Object().Position();
    const Vec3 aimPoint = _target ? _target->Position() : position + Object().Forward();
    _settings.RotatableObj->SetRotation(LookRotation(position - aimPoint));
}

// The result is an offset from the car, not a point in the world. By the default settings the car
// flees below 4 and seeks its corner from 7 on; in between it circles a slow player and gets no
// new course for a fast one.
std::optional<Vec3> CarEnemy::ChooseCourse() const {
    const Vec3 position = Object().Position();
    if (const SceneObject* obstacle = FindObstacle()) return position - obstacle->Position();

    const Vec3 toPlayer = _target->Position() - position;
    const float distance = glm::length(toPlayer);
    if (distance < _settings.MinDistanceToCar) return -toPlayer;
    if (distance >= _settings.StopDestination) return toPlayer + _destinationMultiplier;
    if (!IsPlayerSlow()) return std::nullopt;

    // The angle is that of the car as seen from the player. With the player 5 straight ahead along
    // Forward it is 180, and 200 with the lead; that point on a circle of 5 is (-1.71, 0, -4.70)
    // from the player, so the course is (-1.71, 0, 0.30), almost sideways.
    const float pursuitAngle = SignedAngle(Axis::Forward, -toPlayer, Axis::Up) + CirclingLead;
    return toPlayer + AngleAxis(pursuitAngle, Axis::Up) * Axis::Forward * _settings.PursuitCircleRadius;
}

const SceneObject* CarEnemy::FindObstacle() const {
    std::array<Collider*, MaxObstacles> targets;
    const auto found = Physics::OverlapSphere(Object().Position(), ObstacleRadius, _settings.IgnoreLayer, targets);
    // Another car comes first, wherever the search put it.
    for (const Collider* collider : found) {
        const CarEnemy* car = collider->Object().Get<CarEnemy>();
        // The sphere is centred on this car, so its own collider can be among those found.
        if (car && car != this) return &car->Object();
    }
    for (const Collider* collider : found) {
        if (collider->Object().Get<NonDestructibleObject>()) return &collider->Object();
    }
    return nullptr;
}

bool CarEnemy::IsPlayerSlow() const {
    return !_playerMovement || _playerMovement->CurrentSpeed() <= SlowSpeedRatio * _playerMovement->MaxMotorSpeed();
}

}  // namespace gameplay
