/*
 * Sets the multiplier of an entering car outright and returns it to 1 on exit. Where areas
 * overlap, the last one entered counts, and leaving either ends the effect.
 */
#include "gameplay/player/movement/PBSpeedArea.h"

#include "engine/di/Container.h"
#include "gameplay/player/movement/PBMovementCore.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

void PBSpeedArea::Inject(Container& container) {
    _audioPlayer = container.Resolve<AudioService>().Player3D();
}

void PBSpeedArea::OnTriggerEnter(Collider& other) {
    auto* car = other.Object().Get<PBMovementCore>();
    if (!car) return;
    car->SetSpeedMultiplier(_settings.VelocityMultiplier);
    if (_settings.EnterSound) _audioPlayer->Play(_settings.EnterSound, Object());
}

void PBSpeedArea::OnTriggerExit(Collider* other) {
    // Without a collider there is no car to reset.
    if (auto* car = other ? other->Object().Get<PBMovementCore>() : nullptr) car->SetSpeedMultiplier(1);
}

}  // namespace gameplay
