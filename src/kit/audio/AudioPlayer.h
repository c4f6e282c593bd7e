#pragma once

#include "engine/audio/AudioSource.h"
#include "kit/audio/AudioData.h"
#include "kit/audio/AudioPriority.h"

namespace kit {

/// Plays sounds that have no place, such as those of the screens. A scene load stops them all.
class AudioPlayer : public Tracked {
public:
    AudioPlayer(SceneObject& serviceObject, int sourcesLimit);

    /// The source that plays it; empty when the sound was dropped or `data` is null.
    Ref<AudioSource> PlaySound(const AudioData* data, AudioPriority priority = AudioPriority::Default);

private:
    Ref<AudioSource> FreeSource(AudioPriority priority);
    Ref<AudioSource> CreateSource();
    void StopAll();

    Ref<SceneObject> _sourcesParent;
    std::vector<Ref<AudioSource>> _audioSources;
};

}  // namespace kit
