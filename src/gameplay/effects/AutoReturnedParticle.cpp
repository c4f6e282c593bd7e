/*
 * Restarts the particles, then waits in a routine until they have stopped playing and hands the
 * object back to the pool under its own template.
 */
#include "gameplay/effects/AutoReturnedParticle.h"

#include "engine/di/Container.h"

namespace gameplay {

void AutoReturnedParticle::Inject(Container& container) {
    _sceneObjectPool = container.Resolve<ISceneObjectPool>();
}

void AutoReturnedParticle::Play() {
    _settings.Particle->Restart();
    StartRoutine(ReturnWhenPlayed());
}

Task AutoReturnedParticle::ReturnWhenPlayed() {
    // A system that loops would keep this waiting until something else stopped it.
    co_await WaitWhile([this] { return _settings.Particle->IsPlaying(); });
    _sceneObjectPool->Return(*this, _settings.SelfReference);
}

}  // namespace gameplay
