/*
 * Lends agents from a pool to positional sounds. Play and PlayLoop both borrow through
 * TryGetAgent, and ReturnPlayer puts an agent back at the end of the free list. One list holds
 * every agent ever made, for counting playbacks and for the recall on a scene load; the other
 * holds just the free ones.
 */
#include "kit/audio/AudioPlayer3D.h"

#include "engine/scene/Scenes.h"
#include "kit/audio/AudioServiceConfig.h"

namespace kit {

namespace {
constexpr float SynchronizeRate = 0.2f;
}

AudioPlayer3D::AudioPlayer3D(SceneObject& serviceObject, const AudioServiceConfig& config)
    : _parent(serviceObject.AddChild("Audio Player 3D")), _prioritizer(config.PlaybackPrioritiesAmount) {
    CreateAgents(config.SourcesLimit3D);
    World::Get<Scenes>().SceneLoaded.Subscribe(this, &AudioPlayer3D::ReturnAll);
}

void AudioPlayer3D::Play(const AudioData* data, SceneObject& client, AudioPriority priority) {
    // The limit is checked before an agent is borrowed, and it binds high priority too: with a
    // maximum of 2, a third request is dropped while two still play.
    if (!data || (data->LimitPlaybacksCount && PlaybacksOf(data) >= data->MaxParallelPlaybacksCount)) return;
    if (const Ref<IPlayer3DAgent> agent = TryGetAgent(priority)) agent->Play(data, client, true, true, SynchronizeRate);
}

Ref<IPlayer3DAgent> AudioPlayer3D::PlayLoop(const AudioData* data, SceneObject& client) {
    const Ref<IPlayer3DAgent> agent = TryGetAgent(AudioPriority::High);
    // Unlike Play, this passes false for returnAfterPlay and does not look at the playback limit.
    if (agent) agent->Play(data, client, false, true, SynchronizeRate);
    return agent;
}

Ref<IPlayer3DAgent> AudioPlayer3D::TryGetAgent(AudioPriority priority) {
    if (!_parent || (_freeAgents.empty() && priority == AudioPriority::Default)) return nullptr;
    if (_freeAgents.empty()) CreateAgents(1);
    const Ref<Player3DAgent> agent = _freeAgents.front();
    _freeAgents.erase(_freeAgents.begin());
    return agent;
}

void AudioPlayer3D::ReturnPlayer(Player3DAgent& agent) {
    // An agent may be returned twice, for instance by its holder after a scene load took it back.
    // Listed twice, it would be lent to two holders at once.
    if (std::ranges::find(_freeAgents, Ref(agent)) == _freeAgents.end()) _freeAgents.emplace_back(agent);
}

void AudioPlayer3D::CreateAgents(int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& object = _parent->AddChild("AudioAgent");
        auto& agent = object.Add<Player3DAgent>(*this, object.Add<AudioSource>());
        _agents.emplace_back(agent);
        _freeAgents.emplace_back(agent);
        _prioritizer.Register(agent);
    }
}

int AudioPlayer3D::PlaybacksOf(const AudioData* data) const {
    return static_cast<int>(std::ranges::count_if(
        _agents, [data](const auto& agent) { return agent && agent->Data() == data && agent->IsPlaying(); }));
}

void AudioPlayer3D::ReturnAll() {
    for (const Ref<Player3DAgent>& agent : _agents) agent->Return();
}

}  // namespace kit
