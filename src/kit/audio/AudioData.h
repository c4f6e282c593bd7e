#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlaybackOptions.h"

namespace engine {
class AudioSource;
}

namespace kit {

/// One of a sound's clips with its weight.
struct ClipWrapper {
    engine::AudioClip AudioClip;
    float Probability = 1;
};

/// One sound: its clips and how they are played.
struct AudioData : PlaybackOptions {
    std::string Name;
    std::vector<ClipWrapper> AudioClips;
    /// Higher is more important; see VolumePrioritizer.
    int VolumePriority = 0;
    bool LimitPlaybacksCount = false;
    int MaxParallelPlaybacksCount = 0;
    float PitchMin = 1;
    float PitchMax = 1;

    /// A fresh draw from the pitch range.
    float Pitch() const;
    /// A fresh weighted pick; throws when there are no clips.
    const AudioClip& GetClip() const;
    float AudioClipsAmount() const { return static_cast<float>(AudioClips.size()); }

    void ConfigureSource(AudioSource& source) const;
    /// Brings the distances, pitches and weights into their ranges.
    void Validate();
};

/// The sound of that name, such as "weapons/gun"; throws when there is none.
const AudioData* Sound(std::string_view name);

/// Reads assets/config/audio/sounds into Resources, unless that has been done.
void LoadSounds();

}  // namespace kit
