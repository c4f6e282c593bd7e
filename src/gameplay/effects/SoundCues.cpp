/*
 * Fetches the 3D player on injection, and ties the loop's agent to the enabled state: taken on
 * enabling, given back on disabling.
 */
#include "gameplay/effects/SoundCues.h"

#include "engine/di/Container.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

void SoundCue::Inject(Container& container) {
    _player = container.Resolve<AudioService>().Player3D();
}

void LoopingSound::Inject(Container& container) {
    _player = container.Resolve<AudioService>().Player3D();
}

void LoopingSound::OnEnable() {
    _agent = _player->PlayLoop(_sound, Object());
}

void LoopingSound::OnDisable() {
    ReturnAgent(_agent);
}

}  // namespace gameplay
