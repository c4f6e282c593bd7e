/*
 * Gives attacks their common frame: Evaluate scores them by cooldown and distance, BeginAttack and
 * FinishAttack bracket the part that must not be interrupted, and Exit clears up at whatever point
 * the attack ends.
 */
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"

#include "engine/di/Container.h"
#include "engine/physics/Physics.h"

namespace gameplay {

void AttackBehaviour::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
}

void AttackBehaviour::Initialize(IUAIAgent& agent) {
    UAIBehaviour::Initialize(agent);
    _cooldown = _lastAttackTime = 0;
}

float AttackBehaviour::Evaluate(const UAIContext& context) {
    // The wait counts from the end of the last attack: with a cooldown of 4 and a finish at 10, it
    // is ready from 14. Both fields start at 0, so the first attack need not wait.
    const bool isReady = _cooldown + _lastAttackTime - Now() <= 0;
    return isReady && IsInRange(DistanceToEnemy(context)) ? _attack.ScoreFactor : 0;
}

bool AttackBehaviour::IsInRange(float distance) const {
    const auto band = Group().Get<Vec2>(PropertyId::CastRadius);
    return distance >= band.x && distance <= band.y;
}

void AttackBehaviour::Exit() {
    StopRoutines();
    SetPose(false);
    _canBeInterrupt = true;
}

void AttackBehaviour::BeginAttack() {
    _canBeInterrupt = false;
    _cooldown = Value(PropertyId::Cooldown);
    SetPose(true);
}

void AttackBehaviour::FinishAttack() {
    _lastAttackTime = Now();
    _canBeInterrupt = true;
}

void AttackBehaviour::SetPose(bool isAttacking) {
    _attack.Animator->SetBool(AnimParamAttack, isAttacking);
    _attack.Animator->SetBool(_attack.AnimatorBoolParam, isAttacking);
}

std::span<Collider*> AttackBehaviour::DamageAround(const Vec3& centre, float radius) {
    const float damage = Value(PropertyId::Damage);
    // The hits go into the _targets buffer, which has room for ten; the next call overwrites what
    // an earlier span shows.
    const std::span<Collider*> targets = Physics::OverlapSphere(centre, radius, _attack.AttackLayer, _targets);
    DamageAll(targets, damage, DamageDealerType::Enemy);
    return targets;
}

}  // namespace gameplay
