/*
 * Damages targets that the ball overlaps, and keeps the chain from being left behind or buried.
 * ActivateChains checks in each physics step, first for a torn chain and then for hits; a pause
 * stops only the hits. OnCreate measures the chain as it first lies, and SetColliderActivity,
 * IsTornAway and LayOut rely on those measures.
 */
#include "gameplay/player/area/ChainsView.h"

#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "foundation/effects/PlayEffect.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

constexpr size_t MaxTargets = 32;
/// The ball hits in every step, which is too often to show and hear.
constexpr float EffectInterval = 0.15f;
/// No driving stretches the chain to this many times its length; the car has been put somewhere else.
constexpr float TearingStretch = 2.5f;

}  // namespace

void ChainsView::Inject(Container& container) {
    _scenePool = container.Resolve<ISceneObjectPool>();
}

void ChainsView::OnCreate() {
    // The pieces must still be in their first places here, as LayOut reads these offsets as
    // relative to the hitch.
    for (Rigidbody* body : Object().GetAllInChildren<Rigidbody>())
        _pieces.push_back({body, body->Object().LocalPosition()});
    _length = glm::length(_settings.BallBody->Object().LocalPosition());
}

void ChainsView::SetColliderActivity(bool isTrigger) {
    _settings.ChainBall->SetTrigger(isTrigger);
    if (isTrigger || !IsActiveAndEnabled()) return;
    // While the car was in the air the ball may have sunk into the ground.
    SceneObject& ball = _settings.BallBody->Object();
    const Vec3 above = ball.Position() + Axis::Up * _length;
    // The ray ends at the ball's centre, so it hits only if ground lies above that. With a length
    // of 2 and the centre at -0.5, it starts at 1.5, meets ground at 0 and lifts the ball to its
    // radius.
    if (const auto ground = Physics::Raycast(above, -Axis::Up, _length, Layers::Environment))
        ball.SetPosition(ground->Point + Axis::Up * _settings.ChainBall->Radius());
}

Task ChainsView::ActivateChains() {
    while (true) {
        co_await NextPhysicsStep();
        if (IsTornAway()) LayOut();
        if (!_isPaused) CheckCollide();
    }
}

void ChainsView::CheckCollide() {
    if (glm::length(_settings.BallBody->Velocity()) > _settings.BallForceThreshold) return;
    const SphereCollider& ball = *_settings.ChainBall;
    std::array<Collider*, MaxTargets> buffer;
    for (Collider* target : Physics::OverlapSphere(ball.WorldCentre(), ball.Radius(), _settings.TargetLayers, buffer)) {
        Health* const health = target->Object().Get<Health>();
        if (!health) continue;
        // One timer serves the whole ball: of several targets hit in a step at most one shows the
        // effect, yet each with a health takes the damage.
        if (Time::Now() >= _nextEffectTime) {
            _nextEffectTime = Time::Now() + EffectInterval;
            PlayEffect(*_scenePool, _settings.HitEffect, Lerp(ball.WorldCentre(), target->WorldCentre(), 0.7f));
        }
        health->ApplyDamage(_damage, DamageDealerType::Player);
    }
}

bool ChainsView::IsTornAway() const {
    // A length of 2 counts as torn beyond 5. Without a hitch the chain never tears, so LayOut may
    // dereference it.
    return _settings.Hitch &&
           glm::distance(_settings.Hitch->Position(), _settings.ChainBall->WorldCentre()) > _length * TearingStretch;
}

void ChainsView::LayOut() {
    const SceneObject& hitch = *_settings.Hitch;
    for (const Piece& piece : _pieces) {
        piece.Body->Object().SetPositionAndRotation(hitch.TransformPoint(piece.RestPosition), hitch.Rotation());
        piece.Body->SetVelocity(Vec3(0));
        piece.Body->SetAngularVelocity(Vec3(0));
    }
}

}  // namespace gameplay
