/*
 * Carries a leap from its announcement to its crater. Enter fixes the landing point and marks it,
 * then the animation drives the rest: OnFlightStarted starts Fly, and OnLanding ends it and deals
 * the damage at the marked point. The car can therefore leave the spot, as the target is not
 * updated in flight. Landing, Exit and OnDisable may each give the warning zone back.
 */
#include "gameplay/enemies/boss/behaviours/JumpAttackBehaviour.h"

#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "foundation/view/BlendShapeController.h"
#include "gameplay/effects/WarningZone.h"
#include "gameplay/enemies/boss/ai/Battlefield.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

namespace {

constexpr float GroundSearchLength = 5;
constexpr float CraterMoveTime = 0.3f;
constexpr float CraterStayTime = 3;

}  // namespace

void JumpAttackBehaviour::Inject(Container& container) {
    // The base fetches the pause service, without which Now and Fly have no clock.
    AttackBehaviour::Inject(container);
    _objectPool = container.Resolve<ISceneObjectPool>();
    _player = container.Resolve<AudioService>().Player3D();
}

void JumpAttackBehaviour::OnCreate() {
    _attack.Animator->On("OnFlightStarted").Subscribe(this, &JumpAttackBehaviour::OnFlightStarted);
    _attack.Animator->On("OnLanding").Subscribe(this, &JumpAttackBehaviour::OnLanding);
}

void JumpAttackBehaviour::Enter() {
    BeginAttack();
    _startPos = _targetPosition = Object().Position();
    if (_settings.JumpTowardsEnemy) {
        _targetPosition = Object().Require<Battlefield>().Confine(_startPos + LevelWayTo(EnemyTransform().Position()));
    }
    FaceTarget();
    _warningZone = ShowWarningZone(*_objectPool, _settings.WarningZoneTemplate, _targetPosition,
                                   Value(PropertyId::ProjectileExplosionRadius));
}

void JumpAttackBehaviour::Exit() {
    AttackBehaviour::Exit();
    _settings.Body->SetTrigger(false);
    ReturnWarningZone();
}

void JumpAttackBehaviour::OnFlightStarted(float flightDuration) {
    // The animator can still send its events after Exit has ended the attack; such late ones are
    // ignored.
    if (CanBeInterrupt()) return;
    _player->Play(_settings.JumpStartedAudio, Object(), AudioPriority::High);
    FaceTarget();
    // Only a leap towards the car makes the body a trigger; a jump in place keeps it solid.
    _settings.Body->SetTrigger(_settings.JumpTowardsEnemy);
    StartRoutine(Fly(flightDuration));
}

Task JumpAttackBehaviour::Fly(float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += _pauseService->DeltaTime()) {
        Object().SetPosition(Lerp(_startPos, _targetPosition, elapsed / duration));
        co_await NextFrame();
    }
}

void JumpAttackBehaviour::OnLanding() {
    if (CanBeInterrupt()) return;
    // The blow falls exactly where it was announced, at any frame rate.
    StopRoutines();
    Object().SetPosition(_targetPosition);
    _settings.Body->SetTrigger(false);

    _player->Play(_settings.JumpEndedAudio, Object(), AudioPriority::High);
    // From here on a repeated landing event is ignored, so one leap deals its damage once.
    FinishAttack();
    ReturnWarningZone();
    _settings.LandingParticle->Restart();
    DamageAround(_targetPosition, Value(PropertyId::ProjectileExplosionRadius));
    SpawnCrater();
    Landed.Raise();
}

void JumpAttackBehaviour::FaceTarget() {
    // A jump in place has no direction, and a zero vector gives no rotation to look along.
    if (_targetPosition != _startPos) Object().SetRotation(LookRotation(_targetPosition - _startPos));
}

void JumpAttackBehaviour::ReturnWarningZone() {
    // Emptying the field first makes further calls harmless, so the zone goes back to the pool
    // only once.
    const Ref<SceneObject> zone = std::exchange(_warningZone, nullptr);
    if (zone && _objectPool) _objectPool->Return(*zone, _settings.WarningZoneTemplate);
}

void JumpAttackBehaviour::SpawnCrater() {
    const Ref crater = _objectPool->Get<BlendShapeController>(_settings.CraterTemplate);
    const auto ground = Physics::Raycast(_targetPosition, -Axis::Up, GroundSearchLength, Layers::Environment);
    // If no ground lies within reach below, the crater appears at the landing point itself.
    crater->Object().SetPosition(ground ? ground->Point : _targetPosition);

    // Holds its own copies of the pool and the template, so the crater can be returned without the
    // boss.
    const auto giveBack = [crater, pool = _objectPool, source = _settings.CraterTemplate] {
        pool->Return(*crater, source);
    };
    // The shape opens in 0.3 s, stays for 3 s, closes in 0.3 s and only then goes back to the
    // pool, about 3.6 s in all.
    crater->SetValue(100, CraterMoveTime,
                     [crater, giveBack] { crater->SetValue(0, CraterMoveTime, giveBack, CraterStayTime); });
    crater->Object().SetActive(true);
}

}  // namespace gameplay
