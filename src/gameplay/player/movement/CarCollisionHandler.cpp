/*
 * Turns a contact into effects on the other car: a cut in its current speed by mass, a second at a
 * tenth of its driven speed, and a push away that fades over four seconds.
 */
#include "gameplay/player/movement/CarCollisionHandler.h"

#include "engine/di/Container.h"
#include "foundation/effects/PlayEffect.h"

namespace gameplay {
namespace {

constexpr float SlowedSpeedMultiplier = 0.1f;
constexpr float SlowDownTime = 1;
constexpr float PushSpeed = 10;
constexpr float PushTime = 4;

Task SlowDown(PBMovementCore* car) {
    car->SetSpeedMultiplier(SlowedSpeedMultiplier);
    co_await Delay(SlowDownTime);
    car->SetSpeedMultiplier(1);
}

}  // namespace

void CarCollisionHandler::Inject(Container& container) {
    _sceneObjectPool = container.Resolve<ISceneObjectPool>();
}

void CarCollisionHandler::OnCollisionEnter(const Collision& collision) {
    const SceneObject& object = collision.Other->Object();
    // An object on a listed layer but without a movement core is ignored too.
    auto* other = _settings.CarLayers.Contains(object.GetLayer()) ? object.Get<PBMovementCore>() : nullptr;
    if (!other) return;

    const Vec3 position = Object().Position();
    PlayEffect(*_sceneObjectPool, _settings.HitParticleSystem, position);
    other->HandleCollision(_settings.MovementCore->Body());
    other->Run(SlowDown(other));
    // The push is added outside the speed multiplier, so the slowdown does not weaken it.
    other->Push(PushSpeed * Normalized(other->Position() - position), PushTime, EaseExtension::Type::OutQuad);
}

}  // namespace gameplay
