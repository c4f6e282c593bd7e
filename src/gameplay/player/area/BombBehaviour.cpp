/*
 * Runs a bomb as one routine that Setup starts: wait for a target, burn the fuse, pull, explode.
 * Once triggered, it goes on even if the target leaves. The fuse and the pull are timed with the
 * pause service's DeltaTime, and the trigger, the pull and the blast all query through
 * TargetsWithin and its one shared buffer.
 */
#include "gameplay/player/area/BombBehaviour.h"

#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "foundation/effects/PlayEffect.h"
#include "gameplay/health/Health.h"

namespace gameplay {
namespace {

constexpr float FuseDuration = 0.5f;
/// How much further than its trigger a bomb pulls.
constexpr float VacuumMargin = 0.5f;

}  // namespace

void BombBehaviour::Inject(Container& container) {
    _pauseService = container.Resolve<PauseService>();
    _scenePool = container.Resolve<ISceneObjectPool>();
}

void BombBehaviour::Setup(const Charge& charge, std::function<void()> destroyCallback) {
    _charge = charge;
    _destroyCallback = std::move(destroyCallback);
    StartRoutine(ActivateBomb());
}

Task BombBehaviour::ActivateBomb() {
    do {
        co_await NextPhysicsStep();
    } while (_pauseService->IsPaused() || TargetsWithin(_charge.TriggerRadius).empty());
    Triggered.Raise();
    for (float burnt = 0; burnt < FuseDuration; burnt += _pauseService->DeltaTime()) co_await NextFrame();
    co_await VacuumLogic();
    Explode();
}

Task BombBehaviour::VacuumLogic() {
    const Vec3 centre = Object().Position();
    std::vector<Ref<SceneObject>> pulled;
    // Copied into references, as the next query overwrites the span's buffer.
    for (const Collider* target : TargetsWithin(_charge.TriggerRadius + VacuumMargin))
        pulled.emplace_back(target->Object());
    PlayEffect(*_scenePool, _settings.VacuumParticle, centre, {.Scale = _charge.TriggerRadius});

    for (float elapsed = 0; elapsed < _charge.VacuumDuration; elapsed += _pauseService->DeltaTime()) {
        // One that fell meanwhile must not be dragged back here when the pool sends it out again.
        std::erase_if(pulled, [](const Ref<SceneObject>& object) { return !object || !object->IsActive(); });
        if (!_pauseService->IsPaused()) {
            // The growing share applies to the distance still left: with a duration of 1, an
            // object 2 units away at 0.5 s moves 1 unit in that frame. A duration of 0 never
            // enters the loop, so nothing is divided by it.
            for (const Ref<SceneObject>& object : pulled)
                object->SetPosition(Lerp(object->Position(), centre, elapsed / _charge.VacuumDuration));
        }
        co_await NextFrame();
    }
}

void BombBehaviour::Explode() {
    PlayEffect(*_scenePool, _settings.ExplosionParticle, Object().Position(), {.Scale = 2 * _charge.ExplosiveRadius});
    DamageAll(TargetsWithin(_charge.ExplosiveRadius), _charge.Damage, DamageDealerType::Player);
    // The callback is taken out of the member first, as it may give the bomb back to the pool for
    // a new Setup. It must not be empty, since calling an empty std::function throws.
    std::exchange(_destroyCallback, nullptr)();
}

std::span<Collider*> BombBehaviour::TargetsWithin(float radius) {
    return Physics::OverlapSphere(Object().Position(), radius, _charge.TargetLayers, _targets);
}

}  // namespace gameplay
