/*
 * Runs the dash as one routine: wait for the ready pose, aim, charge, and on a hit deal damage and
 * hop back. Aim leaves its last point in _dashTarget for Charge, while OnCollisionEnter reports a
 * hit through _collidedWithTarget, which Charge polls each frame. Exit can cut the routine short
 * at any wait, so it also undoes the warning zone and the frozen animator.
 */
#include "gameplay/enemies/boss/behaviours/DashBehaviour.h"

#include "foundation/math/EaseExtension.h"
#include "foundation/objects/AnimatorExtensions.h"
#include "foundation/objects/PhysicsBodyOps.h"
#include "gameplay/enemies/boss/ai/Battlefield.h"
#include "gameplay/enemies/movement/IMovementController.h"
#include "gameplay/player/movement/PBMovementCore.h"

namespace gameplay {

namespace {

constexpr float ArrivalDistance = 1;
constexpr float HitStopTime = 0.1f;
constexpr float BounceDistance = 3;
constexpr float BounceTime = 0.5f;
constexpr float BounceHeight = 3;
constexpr float WarningWidthScale = 2;
constexpr float WarningHeight = 0.1f;

}  // namespace

void DashBehaviour::Exit() {
    AttackBehaviour::Exit();
    _settings.WarningZone->SetActive(false);
    // An exit during the hit stop would leave the animator frozen. It is released here unless the
    // game is paused, when it has to stay still.
    _attack.Animator->SetFrozen(IsPaused());
}

void DashBehaviour::OnCollisionEnter(const Collision& collision) {
    // Contacts count only between BeginAttack and FinishAttack, and only with the attack's layers.
    if (CanBeInterrupt() || !_attack.AttackLayer.Contains(collision.Other->Object().GetLayer())) return;
    _settings.CollisionEffect->Object().SetPosition(collision.Point);
    _settings.CollisionEffect->Restart();
    _collidedWithTarget = true;
}

Task DashBehaviour::Dash() {
    BeginAttack();
    _collidedWithTarget = false;
    co_await AnimatorExtensions::AwaitAnimatorState(_attack.Animator, _settings.DashReadyStateName);
    co_await Aim();

    // Taken before the run, because at its end the way to the target is short or points backwards.
    // The hop needs the original direction: after a charge along +z that stops at z = 10, it lands
    // at z = 7.
    const Vec3 direction = Normalized(LevelWayTo(_dashTarget));
    RunStarted.Raise();
    const bool hasHit = co_await Charge();
    RunEnded.Raise();
    if (hasHit) {
        co_await ApplyDamageAround();
        co_await Bounce(Object().Position() - direction * BounceDistance, BounceTime, BounceHeight);
    }
    SetPose(false);
    FinishAttack();
}

Task DashBehaviour::Aim() {
    // Set once before the loop, so that a pause in the first frame still finds a valid target to
    // look at.
    _dashTarget = DashPoint();
    _settings.WarningZone->SetActive(true);
    for (float elapsed = 0; elapsed < Value(PropertyId::Delay); elapsed += _pauseService->DeltaTime()) {
        // A paused car has no velocity to lead it by.
        if (!IsPaused()) _dashTarget = DashPoint();
        Object().Require<IMovementController>().Look(LevelWayTo(_dashTarget));
        SetWarningZone(_dashTarget);
        co_await NextFrame();
    }
    _settings.WarningZone->SetActive(false);
}

TaskOf<bool> DashBehaviour::Charge() {
    Vec3 way = LevelWayTo(_dashTarget);
    while (glm::length(way) > ArrivalDistance) {
        // A long frame stops at the point, or it could swing about it for ever.
        const float speed = std::min(Value(PropertyId::Speed), glm::length(way) / Time::DeltaTime());
        Object().Require<IMovementController>().Move(Normalized(way) * speed, true);
        co_await NextFrame();

        const Vec3 left = LevelWayTo(_dashTarget);
        // A growing distance means that the boss has passed the point or been pushed off its way,
        // so the run ends there.
        if (glm::length(left) > glm::length(way)) break;
        way = left;
        if (_collidedWithTarget) co_return true;
    }
    co_return false;
}

Task DashBehaviour::ApplyDamageAround() {
    _attack.Animator->SetFrozen(true);
    co_await Delay(HitStopTime);
    // The delay may end during a pause, and releasing the animator then would set it moving in a
    // paused game.
    co_await WaitWhile([this] { return IsPaused(); });
    _attack.Animator->SetFrozen(false);

    for (const Collider* target : DamageAround(Object().Position(), Value(PropertyId::ProjectileExplosionRadius))) {
        // Whatever has no PBMovementCore takes the damage but no push.
        if (auto* car = target->Object().Get<PBMovementCore>()) {
            car->Push(Normalized(LevelWayTo(car->Position())) * Value(PropertyId::Force),
                      Value(PropertyId::ProjectileActivityDuration), EaseExtension::Type::OutQuad);
        }
    }
}

Task DashBehaviour::Bounce(Vec3 to, float duration, float maxHeight) {
    const Vec3 start = Object().Position();
    for (float elapsed = 0; elapsed < duration; elapsed += _pauseService->DeltaTime()) {
        const float share = elapsed / duration;
        // The height rises from 0 to maxHeight at half time and falls in mirror image: shares 0.25
        // and 0.75 both give about 2.9 of 3.
        const float height = EaseExtension::OutExpo(2 * std::min(share, 1 - share)) * maxHeight;
        Object().SetPosition(Lerp(start, to, share) + height * Axis::Up);
        co_await NextFrame();
    }
    // The loop ends before it draws a share of 1, so the last step is made here.
    Object().SetPosition(to);
}

Vec3 DashBehaviour::DashPoint() const {
    const auto& car = Context().Get<Rigidbody>(UAIContext::PropId::EnemyRigidbody);
    // The lead is the time the dash needs to cover the present distance: 20 units at speed 40 look
    // 0.5 s ahead. The extra distance is then added along the same way, and Confine is applied
    // last, to the lengthened point.
    const Vec3 way =
        LevelWayTo(PhysicsBodyOps::LinearPredictPosition(car, DistanceToEnemy(Context()) / Value(PropertyId::Speed)));
    return Object().Require<Battlefield>().Confine(Object().Position() + way +
                                                   Normalized(way) * _settings.AdditionalDashDistance);
}

void DashBehaviour::SetWarningZone(const Vec3& target) {
    SceneObject& zone = *_settings.WarningZone;
    const Vec3 start = Object().Position() + WarningHeight * Axis::Up;
    zone.SetPosition((start + target) / 2.f);
    // The zone is one unit long, so its z scale is the distance itself: from z = 2 to z = 10 it is
    // centred at 6 and scaled to 8. Its rotation comes from the boss, which Aim turns first.
    zone.SetLocalScale({WarningWidthScale, zone.LocalScale().y, glm::distance(start, target)});
}

}  // namespace gameplay
