#pragma once

#include "kit/audio/Player3DAgent.h"

namespace kit {

/// Mutes the least important sounds while too many levels of importance sound at once.
class VolumePrioritizer : public Tracked {
public:
    explicit VolumePrioritizer(int maxParallelPlayingPriorities);

    void Register(Player3DAgent& agent);

private:
    void OnPlaybackStarted(Player3DAgent& agent);
    void OnPlaybackStopped(Player3DAgent& agent);
    void Forget(const Player3DAgent& agent);
    void Reevaluate();

    /// By ascending priority.
    std::vector<Ref<Player3DAgent>> _playingAgents;
    int _maxParallelPlayingPriorities;
};

}  // namespace kit
