/*
 * Keeps the playing agents sorted by priority and, whenever one starts or stops, sets the
 * multiplier of each to 1 or 0. The limit counts distinct priorities, not sounds.
 */
#include "kit/audio/VolumePrioritizer.h"

namespace kit {

VolumePrioritizer::VolumePrioritizer(int maxParallelPlayingPriorities)
    : _maxParallelPlayingPriorities(maxParallelPlayingPriorities) {}

void VolumePrioritizer::Register(Player3DAgent& agent) {
    agent.PlaybackStarted.Subscribe(this, &VolumePrioritizer::OnPlaybackStarted);
    agent.PlaybackStopped.Subscribe(this, &VolumePrioritizer::OnPlaybackStopped);
}

void VolumePrioritizer::OnPlaybackStarted(Player3DAgent& agent) {
    // An agent that is listed already may have changed to a sound of another priority.
    Forget(agent);
    // Equal priorities must stay adjacent, since Reevaluate counts a level at each change of
    // value.
    const auto place = std::ranges::lower_bound(_playingAgents, agent.VolumePriority(), {},
                                                [](const auto& playing) { return playing->VolumePriority(); });
    _playingAgents.insert(place, agent);
    Reevaluate();
}

void VolumePrioritizer::OnPlaybackStopped(Player3DAgent& agent) {
    Forget(agent);
    Reevaluate();
}

void VolumePrioritizer::Forget(const Player3DAgent& agent) {
    // Empty references go too, because the sorting and Reevaluate dereference what is left.
    std::erase_if(_playingAgents, [&agent](const auto& playing) { return !playing || playing.Get() == &agent; });
}

void VolumePrioritizer::Reevaluate() {
    int levels = 0;
    std::optional<int> previous;
    // Goes from the highest priority down. With priorities 1, 5, 5, 9 and a limit of 2, 9 and both
    // 5s sound, and 1 is muted.
    for (auto agent = _playingAgents.rbegin(); agent != _playingAgents.rend(); ++agent) {
        const int priority = (*agent)->VolumePriority();
        if (std::exchange(previous, priority) != priority) ++levels;
        (*agent)->SetPriorityVolumeMultiplier(levels <= _maxParallelPlayingPriorities ? 1 : 0);
    }
}

}  // namespace kit
