/*
 * Hands a particle effect's object back to its pool when its particle system reports that it has
 * stopped.
 */
#include "foundation/effects/ParticleSystemCallback.h"

#include "engine/di/Container.h"
#include "engine/render/particles/ParticleSystem.h"

namespace foundation {

void ParticleSystemCallback::Inject(Container& container) {
    SetPool(container.Resolve<ISceneObjectPool>());
}

void ParticleSystemCallback::OnCreate() {
    Object().Require<ParticleSystem>().Stopped.Subscribe(this, &ParticleSystemCallback::ReturnToPool);
}

void ParticleSystemCallback::ReturnToPool() {
    // Does nothing until both the pool and the template are set.
    if (_sceneObjectPool && _template) _sceneObjectPool->Return(Object(), _template);
}

}  // namespace foundation
