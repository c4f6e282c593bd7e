/*
 * Runs a pick-up from set-up to its effect. Collect marks it as taken and starts a task that flies
 * it to the collector, plays the feedback, applies the effect of the derived class and raises
 * Collected. Setup has to come first, since the multiplier is looked up through the configuration.
 */
#include "gameplay/run/pickups/InteractiveObject.h"

#include "engine/di/Container.h"
#include "foundation/effects/PlayEffect.h"
#include "foundation/pause/PauseService.h"
#include "gameplay/player/ControlledCar.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

void InteractiveObjectBase::Inject(Container& container) {
    _pool = container.Resolve<ISceneObjectPool>();
    _pauseService = container.Resolve<PauseService>();
    _audioService = container.Resolve<AudioService>();
}

void InteractiveObjectBase::Setup(const InteractiveObjectConfig& config) {
    // Only the address is kept, so the configuration must outlive the pick-up's use.
    _config = &config;
    _isCollected = false;
    // Undoes the shrinking of an earlier flight, as pooled objects are used again.
    Object().SetLocalScale(1);
}

bool InteractiveObjectBase::Collect(Entity& entity, SceneObject& collector) {
    if (std::exchange(_isCollected, true)) return false;
    _collector = collector;
    _collectorEntity = entity;
    // The multiplier is fixed here, so a change during the flight has no effect.
    Run(FlyAndApply(GetMultiplier()));
    return true;
}

ControlledCar& InteractiveObjectBase::Car() const {
    return *Ref(_collector->GetInParent<ControlledCar>());
}

float InteractiveObjectBase::GetMultiplier() const {
    if (!_config->HasMultiplier) return 1;
    const PropertyGroup* group = _collectorEntity->TryGetPropertyGroup(_config->MultiplierGroupId);
    return group ? group->Get(_config->MultiplierPropertyId, 1.f) : 1;
}

Task InteractiveObjectBase::FlyAndApply(float multiplier) {
    co_await AnimateCollecting();
    PlayFeedback();
    Collect(multiplier);
    // Comes last because a listener may return the object to its pool.
    Collected.Raise(*this);
}

Task InteractiveObjectBase::AnimateCollecting() {
    const float duration = _settings.AnimationDuration;
    const Vec3 start = Object().Position();
    float remaining = duration;
    // A duration of zero skips the loop, and with it the division.
    while (remaining > 0) {
        // The cube makes a slow start: halfway through the time, only 0.125 of the way is done.
        const float progress = std::pow(1 - remaining / duration, 3.f);
        Object().SetPosition(Lerp(start, _collector->Position(), progress));
        Object().SetLocalScale(1 - progress);
        remaining -= _pauseService->DeltaTime();
        co_await NextFrame();
    }
}

void InteractiveObjectBase::PlayFeedback() {
    _audioService->Player3D().Play(_settings.CollectSound, *_collector);
    PlayEffect(*_pool, _settings.CollectEffect, _collector->Position(), {.Parent = _collector.Get()});
}

}  // namespace gameplay
