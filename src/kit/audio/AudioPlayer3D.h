#pragma once

#include "kit/audio/AudioPriority.h"
#include "kit/audio/VolumePrioritizer.h"

namespace kit {

struct AudioServiceConfig;

/// Plays sounds at their places through a pool of agents. A scene load takes every agent back, also those borrowed
/// while the new scene was being made: borrow from OnStart on.
class AudioPlayer3D : public Tracked {
public:
    AudioPlayer3D(SceneObject& serviceObject, const AudioServiceConfig& config);

    /// Plays the sound once, following the client and ending with it. Null data plays nothing.
    void Play(const AudioData* data, SceneObject& client, AudioPriority priority = AudioPriority::Default);
    /// Plays the sound on an agent of high priority that follows the client, and that the caller must return.
    Ref<IPlayer3DAgent> PlayLoop(const AudioData* data, SceneObject& client);
    /// An agent that the caller drives and must return; empty when none is free and the priority is the default.
    Ref<IPlayer3DAgent> TryGetAgent(AudioPriority priority = AudioPriority::Default);
    bool IsAudioDataPlaying(const AudioData* data) const { return PlaybacksOf(data) > 0; }

    void ReturnPlayer(Player3DAgent& agent);
    void CreateAgents(int count);
    int AgentsAmount() const { return static_cast<int>(_agents.size()); }
    int FreeAgentsAmount() const { return static_cast<int>(_freeAgents.size()); }

private:
    int PlaybacksOf(const AudioData* data) const;
    void ReturnAll();

    Ref<SceneObject> _parent;
    VolumePrioritizer _prioritizer;
    std::vector<Ref<Player3DAgent>> _agents;
    std::vector<Ref<Player3DAgent>> _freeAgents;
};

}  // namespace kit
