/*
 * Sounds a hit when a collider whose object carries a CollidingDamageDealer enters the trigger,
 * and ignores anything else.
 */
#include "gameplay/run/props/NonDestructibleObject.h"

#include "engine/di/Container.h"
#include "gameplay/health/CollidingDamageDealer.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

void NonDestructibleObject::Inject(Container& container) {
    _audioPlayer = container.Resolve<AudioService>().Player3D();
}

void NonDestructibleObject::OnTriggerEnter(Collider& other) {
    const auto* dealer = other.Object().Get<CollidingDamageDealer>();
    if (!dealer) return;
    const AudioData* sound = dealer->Speed() < CollisionSounds::SlowSpeed ? _sounds.Slow : _sounds.Normal;
    // The check spans all agents, so props that share this sound do not overlap it either.
    if (!_audioPlayer->IsAudioDataPlaying(sound)) _audioPlayer->Play(sound, dealer->Object());
}

}  // namespace gameplay
