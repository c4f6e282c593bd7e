/*
 * Borrows an effect on the first late update after enabling and copies its own place, turn and
 * size onto it each frame. On disabling it lets go, and a routine returns the effect once its last
 * particle is gone.
 */
#include "gameplay/effects/TrailingEffect.h"

#include "engine/di/Container.h"

namespace gameplay {
namespace {

// Everything is passed by value, because the trailing object may be in use again, with another
// effect, before this one has faded.
Task ReturnWhenFaded(Ref<ParticleSystem> effect, Ref<ISceneObjectPool> pool, Template source) {
    co_await WaitUntil([effect] { return effect->ParticleCount() == 0; });
    if (pool) pool->Return(*effect, source);
}

}  // namespace

void TrailingEffect::Inject(Container& container) {
    _scenePool = container.Resolve<ISceneObjectPool>();
}

void TrailingEffect::OnLateUpdate() {
    // Not taken on enabling: a projectile is switched on before it is placed.
    if (!_effect) _effect = _scenePool->Get<ParticleSystem>(_template);
    SceneObject& carried = _effect->Object();
    carried.SetPositionAndRotation(Object().Position(), Object().Rotation());
    carried.SetLocalScale(Object().WorldScale());
    carried.SetActive(true);
}

void TrailingEffect::OnDisable() {
    // Emptied here, so that the next enabling takes an effect of its own.
    const Ref<ParticleSystem> effect = std::exchange(_effect, nullptr);
    if (!effect) return;
    effect->Stop();
    // Started on the effect, which stays active, and not on this object, which is being switched
    // off.
    effect->StartRoutine(ReturnWhenFaded(effect, _scenePool, _template));
}

}  // namespace gameplay
