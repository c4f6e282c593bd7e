/*
 * Drives a soldier by coroutines, one for each state, over the CommonFields they share by
 * reference. The run state chases, and gives way to the attack when in range and cooled down, or
 * to the stun when hit; attack, stun and knock-back lead back to running. Enter starts the routine
 * and Exit cancels it, so a pause is an exit followed by a fresh entry.
 */
#include "gameplay/enemies/soldier/EnemyStates.h"

#include "engine/physics/Physics.h"
#include "foundation/effects/PlayEffect.h"
#include "foundation/math/VectorOps.h"
#include "gameplay/enemies/movement/SimpleCharController.h"
#include "gameplay/enemies/soldier/AnimatorController.h"
#include "gameplay/enemies/soldier/EnemyWeapon.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

/// An attack starts within this share of the attack range.
constexpr float AttackRangeShare = 0.8f;
/// Degrees to either side of the car's nose.
constexpr float BlockAngle = 45;
constexpr float StunDuration = 0.5f;

}  // namespace

void EnemyBaseState::Enter() {
    if (_fields.IsPaused || !_fields.Transform->IsActive() || _fields.Health->IsDead()) return;
    _routine.Restart(Routine());
}

void EnemyBaseState::Exit(const std::function<void()>& onComplete) {
    _routine.Cancel();
    if (onComplete) onComplete();
}

void EnemyBaseState::SetPaused(bool isPaused) {
    _fields.CharController->SetPaused(isPaused);
    if (isPaused) {
        Exit({});
    } else {
        Enter();
    }
}

Task EnemyRunState::Routine() {
    if (_fields.AnimatorController) {
        _fields.AnimatorController->ChangeAnimation("Run");
        _fields.AnimatorController->SetActive(true);
    }
    // A pause during the scale-in has the state entered twice.
    _fields.Health->Damaged.Unsubscribe(this);
    // Only the run state listens, so hits during a stun do not prolong it.
    _fields.Health->Damaged.Subscribe(this, [this] { _fields.StateSwitcher->SwitchState<EnemyReceivedDamageState>(); });

    while (_fields.Target) {
        Chase();
        co_await NextFrame();
    }
}

void EnemyRunState::Exit(const std::function<void()>& onComplete) {
    if (_fields.Health) _fields.Health->Damaged.Unsubscribe(this);
    EnemyBaseState::Exit(onComplete);
}

void EnemyRunState::OnAnimationReadyAttack() {
    _fields.EnemyWeapon->Attack(*_fields.Target);
}

void EnemyRunState::Chase() {
    const Vec3 toTarget = _fields.Target->Position() - _fields.Transform->Position();
    const float distance = glm::length(toTarget);
    // With a range of 10 it attacks from 8 or nearer. While the cooldown runs it keeps closing in,
    // down to ApproachDistance; if that were 9, it would stop there and attack only once the car
    // came within 8.
    if (distance <= AttackRangeShare * _fields.AttackRange && IsCooledDown()) {
        _fields.StateSwitcher->SwitchState<EnemyAttackState>();
    } else if (distance > _fields.ApproachDistance) {
        // Straight at the car, up or down too: kept level, it would crawl up a slope and skip down one.
        _fields.CharController->Move(toTarget / distance * _fields.MovementSpeed * _fields.MovementSpeedMul, true);
    }
}

bool EnemyRunState::IsCooledDown() const {
    const float sinceAttack = _fields.PauseService->TimeSinceLevelLoadWithoutPauseTime() - _fields.LastAttackTime;
    // Without a cooldown it still attacks only once in a frame.
    return sinceAttack >= _fields.AttackCooldown && sinceAttack > 0;
}

Task EnemyAttackState::Routine() {
    _fields.AudioPlayer3D->Play(_fields.VocSounds, *_fields.Transform);
    while (!_fields.Target) co_await NextFrame();

    _fields.Transform->LookAt(VectorOps::WithY(_fields.Target->Position(), _fields.Transform->Position().y));
    // Set before the block test, so a blocked attack costs the cooldown too; otherwise the run
    // state could come straight back here.
    _fields.LastAttackTime = _fields.PauseService->TimeSinceLevelLoadWithoutPauseTime();
    if (!IsBlocked()) Strike();
    _fields.StateSwitcher->SwitchState<EnemyRunState>();
}

// The angle lies between the car's nose and the line from car to soldier: with the option on, 30
// degrees blocks the attack and 60 lets it through.
bool EnemyAttackState::IsBlocked() const {
    const SceneObject& target = *_fields.Target;
    return _fields.DisableAttackForEnemiesTurnedFront &&
           Angle(target.Forward(), _fields.Transform->Position() - target.Position()) < BlockAngle;
}

void EnemyAttackState::Strike() {
    _fields.EnemyWeapon->Attack(*_fields.Target);
    if (!_fields.HitParticleSystem) return;

    const SceneObject& soldier = *_fields.Transform;
    if (const auto hit =
            Physics::Raycast(soldier.Position() + Axis::Up, soldier.Forward(), Physics::Unlimited, _fields.LayerHit)) {
        PlayEffect(*_fields.SceneObjectPool, _fields.HitParticleSystem, hit->Point);
    }
}

Task EnemyReceivedDamageState::Routine() {
    co_await Delay(StunDuration);
    _fields.StateSwitcher->SwitchState<EnemyRunState>();
}

Task EnemyCarCollisionState::Routine() {
    // Waits a frame before the first test, since Enemy::Push switches to this state before it
    // pushes the soldier, who may still be on the ground.
    do co_await NextFrame();
    while (!_fields.CharController->IsGrounded());
    _fields.StateSwitcher->SwitchState<EnemyRunState>();
}

}  // namespace gameplay
