#pragma once

#include "engine/audio/AudioSource.h"
#include "kit/audio/AudioData.h"

namespace kit {

struct AudioServiceConfig;

/// Hosts the music player's fades.
class MusicPlayerAgent : public Component {};

/// Plays the current scene's themes one after another, cross-fading between them.
class MusicPlayer : public Tracked {
public:
    MusicPlayer(SceneObject& serviceObject, const AudioServiceConfig& config);

    /// Plays this track over and over, until it is lifted or a scene is loaded.
    void ForcePlayTrack(const AudioData* track);
    void DisableForcedTrack() { ForcePlayTrack(nullptr); }
    void ForceChangeTrack();

private:
    void OnSceneLoaded(const std::string& scene);
    Task PlayLoop();
    const AudioData* NextTrack() const;
    void CrossFadeTo(const AudioData& track);
    void Silence();
    Task Fade(Ref<AudioSource> source, float target) const;
    Task FadeOut(Ref<AudioSource> source) const;

    const AudioServiceConfig& _config;
    Ref<MusicPlayerAgent> _agent;
    Ref<AudioSource> _currentlyPlayingSource;
    Ref<AudioSource> _otherSource;
    std::string _currentScene;
    const AudioData* _forcedTrack = nullptr;
    TaskScope _playLoop;
};

}  // namespace kit
