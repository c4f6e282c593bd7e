#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

/// Lets the player see and hear a perk at work: a burst when it acts, and an aura for as long as it lasts.
class PerkCue final : public Component {
public:
    struct Settings {
        Ref<ParticleSystem> Burst;
        /// Switched on and off; may be empty.
        Ref<SceneObject> Aura;
        const AudioData* Sound = nullptr;
    };
    explicit PerkCue(const Settings& settings) : _settings(settings) {}

    void Play();
    /// Plays the burst as well when the aura comes on.
    void ShowAura(bool isShown);

private:
    void Inject(Container& container) override;

    Settings _settings;
    Ref<AudioPlayer3D> _audioPlayer3D;
};

}  // namespace gameplay
