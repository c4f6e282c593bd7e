/*
 * Builds the audio scene object, gives it to the three players as their parent, and sets up the
 * mixer. A group's volume is kept as a preference from 0 to 1 under the group's name, and reaches
 * the mixer in decibels.
 */
#include "kit/audio/AudioService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Preferences.h"

namespace kit {

void AudioServiceAgent::Initialize(AudioService& service) {
    _audioService = service;
}

AudioService& AudioServiceAgent::Service() const {
    return *_audioService;
}

// The order of the members in the class matters: Transform() reads _agent, and the players read
// _config, so both must be built before them. The groups are added before InitializeMixer sets
// their volumes.
AudioService::AudioService(AudioServiceConfig config)
    : _config(std::move(config)),
      _agent(SceneObject::Create("Audio Service").Add<AudioServiceAgent>()),
      _player(Transform(), _config.SourcesLimit2D),
      _player3d(Transform(), _config),
      _musicPlayer(Transform(), _config) {
    for (const MixerGroup& group : _config.Mixer) World::Get<AudioSystem>().Mixer.AddGroup(group.Name, group.Parent);
    _tasks.Run(InitializeMixer());
    _agent->Initialize(*this);
}

float AudioService::GetGroupVolume(const std::string& paramId) const {
    return Preferences::Get().GetFloat(paramId, 0);
}

void AudioService::SetGroupVolumeByName(const std::string& groupName, float normalizedVolume) {
    SetGroupVolumeWithoutSaving(groupName, normalizedVolume);
    Preferences::Get().SetFloat(groupName, Clamp01(normalizedVolume));
}

void AudioService::SetGroupVolumeWithoutSaving(const std::string& groupName, float normalizedVolume) {
    World::Get<AudioSystem>().Mixer.SetDecibels(groupName, GetVolume(normalizedVolume));
}

float AudioService::GetVolume(float normalizedVolume) {
    // Linear in decibels, not in amplitude: 1 gives 0 dB, 0 gives SilentDecibels, and 0.5 gives
    // half of SilentDecibels.
    return Lerp(AudioMixer::SilentDecibels, 0.f, normalizedVolume);
}

Task AudioService::InitializeMixer() {
    // Applied at once too, or a player who switched the music off would hear a blip of it at every start.
    for (const std::string& name : _config.MixerVolumeParameters)
        SetGroupVolumeWithoutSaving(name, Preferences::Get().GetFloat(name, 1));
    co_await NextFrame();
    // This pass also saves. A group without a stored volume gets 1 written, so GetGroupVolume
    // stops answering 0 for it.
    for (const std::string& name : _config.MixerVolumeParameters)
        SetGroupVolumeByName(name, Preferences::Get().GetFloat(name, 1));
}

}  // namespace kit
