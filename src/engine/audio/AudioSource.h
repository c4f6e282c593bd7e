#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlaybackOptions.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

/// Plays one clip at a time, when told to. It keeps time by the unscaled clock, whether or not anything is heard.
class AudioSource : public Component {
public:
    const AudioClip* Clip() const { return _clip; }
    /// Another clip stops the one that plays.
    void SetClip(const AudioClip* clip);

    /// Starts the clip from its beginning; nothing happens without a clip or on a switched-off source.
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    /// Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(_time); }

    PlaybackOptions Options;
    /// The speed of playback; at 0 and below the sound stands still.
    float Pitch = 1;

private:
    friend class AudioSystem;

    void OnDisable() override { Stop(); }

    void Advance(float seconds);
    Voice VoiceFor(const SceneObject* listener);
    float DopplerShift(float distance);

    const AudioClip* _clip = nullptr;
    bool _isPlaying = false;
    double _time = 0;
    uint64_t _voiceId = 0;
    std::optional<float> _lastDistance;
    float _recedingSpeed = 0;
};

}  // namespace engine
