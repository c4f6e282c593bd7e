/*
 * An agent is claimed by Play and released by Return, and its events report playback to whoever
 * ranks the agents. Volume is kept as two separate factors, so muting by priority does not lose
 * what the client has set.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "kit/audio/IPlayer3DAgent.h"

namespace kit {

class AudioPlayer3D;

/// Plays one sound for one client and follows it about.
class Player3DAgent : public Component, public IPlayer3DAgent {
public:
    Player3DAgent(AudioPlayer3D& host, AudioSource& source);

    // The client's own factor, not the product that reaches the source.
    float Volume() const override { return _userVolumeMultiplier; }
    void SetVolume(float volume) override;
    float Pitch() const override { return _audioSource->Pitch; }
    void SetPitch(float pitch) override { _audioSource->Pitch = pitch; }
    void Play(const AudioData* data, SceneObject& client, bool returnAfterPlay, bool synchronizePosition,
              float synchronizeRate) override;
    void Configure() override;
    void Stop() override;
    void Return() override;

    void SetPriorityVolumeMultiplier(float multiplier);
    const AudioData* Data() const { return _data; }
    // An agent without data ranks as priority 0.
    int VolumePriority() const { return _data ? _data->VolumePriority : 0; }
    bool IsPlaying() const { return _audioSource->IsPlaying(); }
    float BusyDuration() const { return _busyDuration; }
    std::string ToString() const;

    Event<Player3DAgent&> PlaybackStarted;
    Event<Player3DAgent&> PlaybackStopped;

private:
    Task Follow(bool returnAfterPlay, bool synchronizePosition, float rate);
    void UpdateVolume();

    Ref<AudioPlayer3D> _host;
    Ref<AudioSource> _audioSource;
    Ref<SceneObject> _currentClient;
    const AudioData* _data = nullptr;
    bool _isBusy = false;
    // Grows in Follow by its rate after each wait; Return resets it, a replay does not.
    float _busyDuration = 0;
    // Set from outside through SetPriorityVolumeMultiplier; 0 silences the source without stopping
    // it.
    float _priorityVolumeMultiplier = 1;
    float _userVolumeMultiplier = 1;
};

}  // namespace kit
