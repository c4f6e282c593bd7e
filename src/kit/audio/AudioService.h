#pragma once

#include "kit/audio/AudioPlayer.h"
#include "kit/audio/AudioPlayer3D.h"
#include "kit/audio/AudioServiceConfig.h"
#include "kit/audio/MusicPlayer.h"

namespace kit {

class AudioService;

/// Marks the service's scene object, under which every player keeps its own, and carries it across scene loads.
class AudioServiceAgent : public Component {
public:
    void Initialize(AudioService& service);
    AudioService& Service() const;

private:
    void OnCreate() override { Object().KeepAcrossScenes(); }

    Ref<AudioService> _audioService;
};

/// Plays every sound of the game through its three players, and remembers the volumes of the mixer's groups.
class AudioService : public Tracked {
public:
    using Priority = AudioPriority;

    explicit AudioService(AudioServiceConfig config = AudioServiceConfig::Load());

    AudioPlayer& Player() { return _player; }
    AudioPlayer3D& Player3D() { return _player3d; }
    kit::MusicPlayer& MusicPlayer() { return _musicPlayer; }
    SceneObject& Transform() const { return _agent->Object(); }

    /// The saved volume, from 0 to 1; 0 when there is none.
    float GetGroupVolume(const std::string& paramId) const;
    void SetGroupVolumeByName(const std::string& groupName, float normalizedVolume);
    /// For a passing silence. `SetGroupVolumeWithoutSaving(name, GetGroupVolume(name))` ends it.
    void SetGroupVolumeWithoutSaving(const std::string& groupName, float normalizedVolume);
    bool IsGroupActive(const std::string& paramId) const { return GetGroupVolume(paramId) > 0; }
    void SetActiveGroup(const std::string& paramId, bool isActive) { SetGroupVolumeByName(paramId, isActive ? 1 : 0); }

    /// The decibels for a volume from 0 to 1.
    static float GetVolume(float normalizedVolume);

private:
    Task InitializeMixer();

    AudioServiceConfig _config;
    Ref<AudioServiceAgent> _agent;
    AudioPlayer _player;
    AudioPlayer3D _player3d;
    kit::MusicPlayer _musicPlayer;
    TaskScope _tasks;
};

}  // namespace kit
