/*
 * Runs a soldier's life around one current state: Setup resets the body and the shared fields,
 * Appear grows the soldier from nothing, and the end of that growth enters the run state. From
 * then on the states ask for each other through SwitchTo, while pauses, death and disabling stop
 * the current one from outside. The states read what they need from _commonFields, so Inject and
 * Setup have to fill it before a state is entered.
 */
#include "gameplay/enemies/soldier/Enemy.h"

#include "engine/di/Container.h"
#include "foundation/effects/PlayEffect.h"
#include "gameplay/enemies/movement/SimpleCharController.h"
#include "gameplay/enemies/soldier/AnimatorController.h"
#include "gameplay/enemies/soldier/EnemyWeapon.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

constexpr float ScaleInDuration = 0.5f;

}  // namespace

void Enemy::Inject(Container& container) {
    BaseEnemy::Inject(container);
    _commonFields.StateSwitcher = this;
    _commonFields.Transform = &Object();
    _commonFields.Health = GetHealth();
    _commonFields.AudioPlayer3D = container.Resolve<AudioService>().Player3D();
    _commonFields.SceneObjectPool = container.Resolve<ISceneObjectPool>();
    _commonFields.PauseService = _pauseService;
}

void Enemy::Setup(const Vec3& spawnPos, SceneObject& target, const EntityConfig& config,
                  const InteractiveObjectConfig* intObjectConfig, InteractiveObjectsSpawner& intObjectSpawner,
                  int entityInitialLevel) {
    BaseEnemy::Setup(spawnPos, target, config, intObjectConfig, intObjectSpawner, entityInitialLevel);
    _rigidbody->SetVelocity(Vec3(0));
    _rigidbody->SetAngularVelocity(Vec3(0));
    _commonFields.Target = target;
    _commonFields.EnemyWeapon->InitializePropertyGroup(GetEntity());
    ReadValues();

    // Ends what the last life left running, with no follow-up. The run state is only chosen here;
    // it is entered when the scale-in completes.
    _currentState->Exit({});
    _currentState = &_runState;
    Appear();
}

void Enemy::ReadValues() {
    const PropertyGroup& weapon = GetEntity().GetPropertyGroup(PropertyGroupId::JustAGun);
    const PropertyGroup& movement = GetEntity().GetPropertyGroup(PropertyGroupId::Movement);
    _commonFields.AttackRange = weapon.Get<float>(PropertyId::CastRadius);
    _commonFields.AttackCooldown = weapon.Get(PropertyId::Cooldown, 1.f);
    _commonFields.MovementSpeed = movement.Get<float>(PropertyId::Speed);
    _commonFields.ApproachDistance = movement.Get(PropertyId::ApproachDistance, 1.f);
    _commonFields.MovementSpeedMul = 1;
}

void Enemy::Appear() {
    PlayEffect(*_commonFields.SceneObjectPool, _commonFields.AppearanceParticleTemplate, Object().Position());

    const float size = GetEntity().GetPropertyGroup(PropertyGroupId::Template).Get(PropertyId::ScaleSize, 1.f);
    Object().SetLocalScale(0);
    _scaleIn.Kill();
    _scaleIn = Tweens::Scale(Object(), size, ScaleInDuration).SetEase(Ease::OutExpo).OnComplete([this] {
        _currentState->Enter();
    });
    // Set up during a pause, the soldier stays at scale 0 until SetPaused(false) plays the tween.
    if (IsPaused()) _scaleIn.Pause();
}

void Enemy::SetPaused(bool isPaused) {
    BaseEnemy::SetPaused(isPaused);
    // Must be set before the state is told: on resuming, Enter gives up if it still reads true
    // here.
    _commonFields.IsPaused = isPaused;
    isPaused ? _scaleIn.Pause() : _scaleIn.Play();
    if (_commonFields.AnimatorController) _commonFields.AnimatorController->SetActive(!isPaused);
    _currentState->SetPaused(isPaused);
}

void Enemy::Push(const Vec3& velocity) {
    // Switching first ends the chase, which would otherwise go on steering against the push.
    SwitchState<EnemyCarCollisionState>();
    _commonFields.CharController->Push(velocity);
}

// The lookup and the entry run in Exit's callback, after the old routine is cancelled, so the old
// state has stopped before the new one starts.
void Enemy::SwitchTo(StateTest isWanted) {
    _currentState->Exit([this, isWanted] {
        const auto wanted = std::ranges::find_if(_states, [&](const IState* state) { return isWanted(*state); });
        if (wanted == _states.end()) throw std::logic_error("A soldier has no such state");
        _currentState = *wanted;
        _currentState->Enter();
    });
}

void Enemy::OnDied(DamageDealerType killedBy) {
    _currentState->Exit({});
    PlayEffect(*_commonFields.SceneObjectPool, _commonFields.DeathParticleTemplate, Object().Position());
    BaseEnemy::OnDied(killedBy);
}

void Enemy::OnDisable() {
    _currentState->Exit({});
    _scaleIn.Kill();
    BaseEnemy::OnDisable();
}

}  // namespace gameplay
