/*
 * Plays a perk's burst and sound, and switches its aura.
 */
#include "gameplay/player/perks/PerkCue.h"

#include "engine/di/Container.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

void PerkCue::Inject(Container& container) {
    _audioPlayer3D = container.Resolve<AudioService>().Player3D();
}

void PerkCue::Play() {
    if (!Object().IsActive()) return;
    _settings.Burst->Restart();
    _audioPlayer3D->Play(_settings.Sound, Object());
}

void PerkCue::ShowAura(bool isShown) {
    // LowHealthPerk calls this every frame; without the check the burst would restart each time
    // for as long as the aura is on.
    if (_settings.Aura->IsActiveSelf() == isShown) return;
    _settings.Aura->SetActive(isShown);
    if (isShown) Play();
}

}  // namespace gameplay
