/*
 * Keeps a pool of sources on one child object and plays each sound on the first idle one. The
 * sound's settings are applied anew at each play, so nothing of a source's previous sound needs
 * resetting.
 */
#include "kit/audio/AudioPlayer.h"

#include "engine/scene/Scenes.h"

namespace kit {

AudioPlayer::AudioPlayer(SceneObject& serviceObject, int sourcesLimit)
    : _sourcesParent(serviceObject.AddChild("Audio Player 2D")) {
    for (int i = 0; i < sourcesLimit; ++i) CreateSource();
    World::Get<Scenes>().SceneLoaded.Subscribe(this, &AudioPlayer::StopAll);
}

Ref<AudioSource> AudioPlayer::PlaySound(const AudioData* data, AudioPriority priority) {
    const Ref<AudioSource> source = data && _sourcesParent ? FreeSource(priority) : nullptr;
    if (!source) return nullptr;
    data->ConfigureSource(*source);
    source->Play();
    return source;
}

Ref<AudioSource> AudioPlayer::FreeSource(AudioPriority priority) {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (!source->IsPlaying()) return source;
    }
    switch (priority) {
        case AudioPriority::Default: return nullptr;
        // The pool grows for good: the new source stays in the list, and later sounds of default
        // priority can use it once it is idle.
        case AudioPriority::High: return CreateSource();
    }
    throw std::out_of_range("priority");
}

Ref<AudioSource> AudioPlayer::CreateSource() {
    return _audioSources.emplace_back(_sourcesParent->Add<AudioSource>());
}

void AudioPlayer::StopAll() {
    for (const Ref<AudioSource>& source : _audioSources) source->Stop();
}

}  // namespace kit
