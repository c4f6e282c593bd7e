/*
 * Takes an enemy through repeated lives. Setup places it, builds a new entity, fills the health
 * from that and listens for the death; OnDied stops listening, spawns the drop and raises Died. A
 * pause makes the rigidbody kinematic. Pauses are registered for only while the enemy is enabled,
 * so Setup has to catch up with the current state.
 */
#include "gameplay/enemies/BaseEnemy.h"

#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/relays/RendererVisibleObserver.h"
#include "gameplay/health/Health.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"

namespace gameplay {

void BaseEnemy::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
    // May be null, in which case a pause only sets the flag.
    _rigidbody = Object().Get<Rigidbody>();
}

void BaseEnemy::Setup(const Vec3& spawnPos, SceneObject& target, const EntityConfig& config,
                      const InteractiveObjectConfig* intObjectConfig, InteractiveObjectsSpawner& intObjectSpawner,
                      int entityInitialLevel) {
    // One that died during a pause lay in the pool when that ended.
    if (_isPaused != _pauseService->IsPaused()) SetPaused(!_isPaused);

    Object().SetPosition(spawnPos);
    _target = target;
    _intObjectConfig = intObjectConfig;
    _intObjectSpawner = intObjectSpawner;

    // Destroys the entity of the life before, so a reference from GetEntity must not be kept
    // across a Setup.
    _entity = std::make_unique<Entity>(config);
    _entity->SetLevel(entityInitialLevel);
    GetHealth().InitializePropertyGroup(*_entity);
    // The flag allows one subscription for each life: a second Setup of a living enemy finds it
    // set, and one death does not run OnDied twice.
    if (!std::exchange(_isSetuped, true)) GetHealth().Died.Subscribe(this, &BaseEnemy::OnDied);
}

Entity& BaseEnemy::GetEntity() const {
    if (!_entity) throw std::logic_error(fmt::format("Enemy '{}' has not been set up", Object().Name()));
    return *_entity;
}

Health& BaseEnemy::GetHealth() const {
    return *_baseSettings.Health;
}

void BaseEnemy::KillInstantly(bool spawnIo, DamageDealerType killedBy) {
    // OnDied reads this to decide on the drop, so it has to be cleared before the kill. The next
    // Setup sets it again.
    if (!spawnIo) _intObjectConfig = nullptr;
    GetHealth().Kill(killedBy);
}

void BaseEnemy::SetPaused(bool isPaused) {
    if (_rigidbody) _rigidbody->SetKinematic(isPaused);
    _isPaused = isPaused;
}

void BaseEnemy::OnCreate() {
    _baseSettings.VisibleObserver->BecameVisible.Subscribe(this, [this] { BecameVisible.Raise(*this); });
    _baseSettings.VisibleObserver->BecameInvisible.Subscribe(this, [this] { BecameInvisible.Raise(*this); });
}

void BaseEnemy::OnEnable() {
    _pauseService->Register(this);
}

void BaseEnemy::OnDisable() {
    if (_pauseService) _pauseService->UnRegister(this);
}

void BaseEnemy::OnDied(DamageDealerType killedBy) {
    // Cleared before Died is raised, so that a listener which calls Setup at once gets a new
    // subscription for the new life.
    _isSetuped = false;
    GetHealth().Died.Unsubscribe(this);
    if (_intObjectConfig) _intObjectSpawner->SpawnObject(*_intObjectConfig, Object().Position());
    Died.Raise({*this, killedBy});
}

}  // namespace gameplay
