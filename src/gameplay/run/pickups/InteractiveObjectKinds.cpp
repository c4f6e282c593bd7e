/*
 * Gives each kind of pick-up its effect, which the base class runs once the flight has ended. The
 * kinds that need a service fetch it in Inject, and the effects reach the car or its owner through
 * the collector that the base stored. Only the countable and the repair kit use the multiplier.
 */
#include "gameplay/run/pickups/InteractiveObjectKinds.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "gameplay/player/ControlledCar.h"
#include "gameplay/run/LevelBuilder.h"
#include "gameplay/run/cards/InRaceRewardHandler.h"
#include "gameplay/run/pickups/InteractiveObjectsSpawner.h"
#include "gameplay/run/plan/GameMaster.h"
#include "model/counters/CountService.h"

namespace gameplay {

void InteractiveObjectBomb::Inject(Container& container) {
    // The base must be injected too, or the flight would lack its pause service and the feedback
    // its pool and audio.
    InteractiveObject::Inject(container);
    _levelBuilder = container.Resolve<LevelBuilder>();
}

void InteractiveObjectBomb::Collect(float) {
    ShakeCamera(0.9f, 0.6f);
    // There may be no game master, in which case the bomb only shakes the camera.
    if (GameMaster* gameMaster = _levelBuilder->GameMaster()) {
        gameMaster->KillLivingBaseEnemies(true, DamageDealerType::InteractiveObjectBomb);
    }
}

void InteractiveObjectCountable::Inject(Container& container) {
    InteractiveObject::Inject(container);
    _countService = &container.Resolve<CountService>();
}

void InteractiveObjectCountable::Collect(float multiplier) {
    Car().PlayCollectableEffect();
    _countService->Get(*TConfig().CountableType)
        .Append(TConfig().Amount * multiplier, CountableChangerId::DroppedResource, true);
}

void InteractiveObjectEnergyCrystal::Setup(const InteractiveObjectConfig& config) {
    InteractiveObject::Setup(config);
    // Brings back the platform that an earlier flight had shrunk to nothing.
    _platform->SetLocalScale(1);
}

Task InteractiveObjectEnergyCrystal::AnimateCollecting() {
    // Takes effect as soon as the method is called, before the base animation starts to move the
    // object.
    _platform->SetLocalScale(0);
    return InteractiveObject::AnimateCollecting();
}

void InteractiveObjectEnergyCrystal::Collect(float) {
    // The upper bound is exclusive, hence the + 1: a minimum of 1 and a maximum of 3 give 1, 2 or
    // 3.
    const int amount = Random::Range(TConfig().MinAbilitiesAmount, TConfig().MaxAbilitiesAmount + 1);
    Car().InRaceRewardHandler().AppendExtraAbilities(amount);
}

void InteractiveObjectMagnet::Inject(Container& container) {
    InteractiveObject::Inject(container);
    _ioSpawner = container.Resolve<InteractiveObjectsSpawner>();
}

void InteractiveObjectMagnet::Collect(float) {
    // Pick-ups already in flight, this magnet included, refuse a second Collect, so they need no
    // filter.
    for (const auto& object : GetObjectsForCollect()) object->Collect(CollectorEntity(), Collector());
}

// Copies the matches out of the spawner's lists, so the caller's loop stays valid even if a
// pick-up leaves them meanwhile.
std::vector<Ref<InteractiveObjectBase>> InteractiveObjectMagnet::GetObjectsForCollect() const {
    std::vector<Ref<InteractiveObjectBase>> objects;
    for (const InteractiveObjectConfig* config : TConfig().AffectedObjects) {
        for (const auto& object : _ioSpawner->SpawnedObjects(*config)) {
            if (glm::distance(object->Object().Position(), Collector().Position()) <= TConfig().MagnetRadius) {
                objects.push_back(object);
            }
        }
    }
    return objects;
}

void InteractiveObjectRepairKit::Collect(float multiplier) {
    ControlledCar& car = Car();
    // A kit that was still in flight when the car died does not fill a wreck's bar.
    if (car.IsDead()) return;
    car.PlayHealingEffect();
    // The multiplier applies to both forms: a normalized 0.25 doubled adds 0.5 of the bar, while a
    // plain 20 adds 40 points.
    const float amount = TConfig().HealthAmount * multiplier;
    if (TConfig().IsNormalizedValue) {
        car.Health().AppendNormalized(amount);
    } else {
        car.Health().Append(amount);
    }
}

}  // namespace gameplay
